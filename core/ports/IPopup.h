#pragma once

// A panel laid over the screens, as the model's popup stack holds it. The view's
// popups implement it; the model only keeps them in the order they were shown.
class IPopup {
public:
    virtual ~IPopup() = default;
    virtual bool IsShown() const = 0;
};
