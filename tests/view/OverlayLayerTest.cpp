// The layer over the 3D view makes its keyboards and text field only when they are
// first needed, and a panel made that way still takes the focus it asked for.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <memory>

#include "tests/view/ViewFixture.h"
#include "view/Overlay.h"

namespace {

class OverlayLayer : public viewtest::OverlayQml {
protected:
    void SetUp() override {
        OverlayQml::SetUp();
        Load("OverlayLayer");
    }

    QQuickItem* find(const char* name) const {
        return layer->findChild<QQuickItem*>(QLatin1String(name));
    }
};

TEST_F(OverlayLayer, TheAlphaPanelIsMadeWhenFirstOpenedAndItsFieldTakesTheFocus) {
    EXPECT_FALSE(find("AlphaInputField"));
    TamrikKeyboardController& keyboard = *overlay->keyboard();
    keyboard.GetAlphaString(
        QStringLiteral("Pump 1"), [](const QString&) {}, [](const QString&) {}, QString(), 20);
    QQuickItem* field = find("AlphaInputField");
    ASSERT_TRUE(field);
    EXPECT_TRUE(field->isVisible());
    EXPECT_TRUE(field->hasFocus());
    keyboard.AlphaValueFinished(true);
    EXPECT_FALSE(field->isVisible());
    // Kept, and focused again when it opens a second time.
    field->setFocus(false);
    keyboard.GetAlphaString(
        QStringLiteral("Fan"), [](const QString&) {}, [](const QString&) {}, QString(), 20);
    EXPECT_EQ(find("AlphaInputField"), field);
    EXPECT_TRUE(field->isVisible());
    EXPECT_TRUE(field->hasFocus());
}

TEST_F(OverlayLayer, TheTextFieldIsMadeWhenFirstOpenedAndTakesTheFocus) {
    EXPECT_FALSE(find("InAppTextInput"));
    overlay->textField()->Open(QStringLiteral("Line 4"));
    QQuickItem* input = find("InAppTextInput");
    ASSERT_TRUE(input);
    EXPECT_TRUE(find("InAppTextField")->isVisible());
    EXPECT_TRUE(input->hasFocus());
    EXPECT_EQ(input->property("text").toString(), QStringLiteral("Line 4"));
    overlay->textField()->Done();
    EXPECT_FALSE(find("InAppTextField")->isVisible());
}

}  // namespace
