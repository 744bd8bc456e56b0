#pragma once

#include "view/widgets/Logo.h"

// The horizontal product's logo: by scene type (exact) or by view.
class ZevLogo : public ViewControllers::Widgets::Logo {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using Logo::Logo;
    void Start() override;

protected:
    void evaluate() override;
};
