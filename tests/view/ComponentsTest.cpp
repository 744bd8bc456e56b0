// The common components: guided buttons and their groups, list rows, the
// sprite animation, the spinner, the dot indicator, the below-the-line hiding
// and the animated 3D button's touch area.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <memory>

#include "platform/FrameLoop.h"
#include "platform/Node.h"
#include "view/components/AnimatorButton.h"
#include "view/components/Button.h"
#include "view/components/ButtonGroup.h"
#include "view/components/ShowHidePerYPos.h"
#include "view/components/TamrikABSpriteAnimation.h"
#include "view/components/TamrikAbListRow.h"
#include "view/components/TamrikRotator.h"
#include "view/components/TamrikScrollbar.h"

namespace {

using Tamrik::Component::Button;
using Tamrik::Component::ButtonGroup;

// Drives the one shared frame loop by hand, so a test moves on by an exact number of frames
// instead of waiting. With the default step, 60 frames make one second.
void tick(int frames = 1, double dt = 1.0 / 60) {
    for (int i = 0; i < frames; ++i)
        platform::FrameLoop::instance().tick(dt);
}

// The two sprites have different names, so backgroundSprite() alone tells whether a button is
// guided. Tests declare this before the group that points at the buttons, so the group is
// destroyed first.
struct Buttons {
    Button a, b, c;
    Buttons() {
        for (Button* x : {&a, &b, &c}) {
            x->guidedSprite = QStringLiteral("guided");
            x->unguidedSprite = QStringLiteral("plain");
        }
    }
};

TEST(GuidedButton, OnlyAButtonThatCanBePressedIsGuided) {
    Buttons s;
    s.a.SetGuided(true);
    EXPECT_TRUE(s.a.Guided());
    EXPECT_EQ(s.a.backgroundSprite(), "guided");

    // The order matters: the button is already not interactable when it is asked to be guided, so
    // the request is refused and the plain sprite stays.
    s.b.SetInteractable(false);
    s.b.SetGuided(true);
    EXPECT_FALSE(s.b.Guided());
    EXPECT_EQ(s.b.backgroundSprite(), "plain");
}

TEST(GuidedButton, TheIconGreysOutWhileTheButtonCannotBePressed) {
    Button b;
    b.SetBackgroundColor(QColor(200, 120, 0));
    b.SetInteractable(false);
    // The grey only covers the colour set before; making the button interactable again brings back
    // (200, 120, 0) without setting it anew.
    EXPECT_EQ(b.iconColor(), Button::GREYED_ICON);
    b.SetInteractable(true);
    EXPECT_EQ(b.iconColor(), QColor(200, 120, 0));

    // Two clicks are made but only the first one, on an interactable button, emits the signal.
    QSignalSpy clicks(&b, &Button::onClick);
    b.Click();
    b.SetInteractable(false);
    b.Click();
    EXPECT_EQ(clicks.count(), 1);
}

TEST(GuidedButton, AlternateIconsCycle) {
    // The index wraps at the number of icons: with three it goes 0, 1, 2, 0, 1. With one icon or
    // none it still alternates between 1 and 0, so it can point past the end of the list and the
    // icon lookup has to cope with that.
    const struct {
        QStringList icons;
        QList<int> indices;
        QStringList shown;
    } cases[] = {
        {{"a", "b", "c"}, {1, 2, 0, 1}, {"b", "c", "a", "b"}},
        // With one icon the index visits 1, where there is none, and the icon stays.
        {{"a"}, {1, 0, 1}, {"a", "a", "a"}},
        {{}, {1, 0}, {"", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.icons.join(u',').toStdString());
        Button b;
        b.alternateIconSprites = c.icons;
        b.Enable();
        EXPECT_EQ(b.AlternateIconSpriteIndex(), 0);
        for (int i = 0; i < c.indices.size(); ++i) {
            b.NextAlternateIconSprite();
            EXPECT_EQ(b.AlternateIconSpriteIndex(), c.indices[i]);
            EXPECT_EQ(b.iconSprite(), c.shown[i]);
        }
    }
    Button b;
    b.alternateIconSprites = QStringList{"a", "b"};
    b.SetAlternateIconSpriteIndex(1);
    b.SetAlternateIconSpriteIndex(-1);  // names no icon: the shown one stays
    EXPECT_EQ(b.iconSprite(), "b");
}

// The guided button's breathing is an animation the window draws every frame for: it runs
// only while the button is seen, not on a screen that is hidden (the shims screen's guided
// button while the live screen is up).
TEST(GuidedButton, OnlyAGuidedButtonThatIsSeenBreathes) {
    QQmlEngine engine;
    // setData compiles the text and resolves its imports, so the engine must know the path before
    // that call.
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(
        "import QtQuick\nimport ShaftAlign.View\n"
        "Item { AppButton { objectName: \"Next\"; text: \"Next\" } }",
        QUrl());
    // create() hands ownership to the caller. The engine and the component are declared earlier
    // and therefore outlive the item.
    const std::unique_ptr<QQuickItem> screen(qobject_cast<QQuickItem*>(component.create()));
    ASSERT_TRUE(screen) << component.errorString().toStdString();
    auto* button = screen->findChild<QQuickItem*>(QStringLiteral("Next"));
    ASSERT_TRUE(button);
    // The animation is recognised by a part of its class name. If several children match, the last
    // one is taken; if none does, the assertion stops the test before the pointer is used.
    QObject* breathing = nullptr;
    for (QObject* o : button->findChildren<QObject*>())
        if (QByteArray(o->metaObject()->className()).contains("SequentialAnimation"))
            breathing = o;
    ASSERT_TRUE(breathing);
    Button state;
    button->setProperty("guidedState", QVariant::fromValue(&state));
    // The animation runs only when all three inputs are true, and each of the later rows turns
    // exactly one of them off. The rows share one item, so every row sets all three inputs again.
    const struct {
        const char* what;
        bool guided, breathes, screenShown, running;
    } cases[] = {
        {"guided on a shown screen", true, true, true, true},
        {"guided on a hidden screen", true, true, false, false},
        {"guided, told not to breathe", true, false, true, false},
        {"not guided", false, true, true, false},
    };
    for (const auto& c : cases) {
        state.SetGuided(c.guided);
        button->setProperty("breathes", c.breathes);
        screen->setVisible(c.screenShown);
        EXPECT_EQ(breathing->property("running").toBool(), c.running) << c.what;
    }
}

TEST(ButtonGroup, GuidingOneMemberUnguidesTheOthers) {
    Buttons s;
    ButtonGroup group({&s.a, &s.b, &s.c});
    EXPECT_TRUE(s.c.Guided());  // none was guided: the last one is
    s.a.SetGuided(true);
    EXPECT_TRUE(s.a.Guided());
    EXPECT_FALSE(s.b.Guided() || s.c.Guided());
    EXPECT_EQ(s.c.backgroundSprite(), "plain");
    EXPECT_TRUE(group.AnyButtonsGuided());

    // Leaving the group does not change the guided state of the button. From here on, guiding b
    // unguides only the members that are left, so a and b are guided at the same time.
    group.RemoveButton(&s.a);
    EXPECT_EQ(s.a.GetButtonGroup(), nullptr);
    s.b.SetGuided(true);
    EXPECT_TRUE(s.a.Guided());  // no longer a member
    group.AddButton(&s.b);      // already one
    // b and c remain: a was removed, and adding b a second time made no duplicate entry.
    EXPECT_EQ(group.buttons.size(), 2);
}

TEST(ButtonGroup, CreationKeepsAGuidedMemberAndAcceptsNoButtons) {
    Buttons s;
    s.a.SetGuided(true);
    ButtonGroup group({&s.a, &s.b});
    EXPECT_TRUE(s.a.Guided());
    EXPECT_FALSE(s.b.Guided());

    Buttons t;
    t.b.SetInteractable(false);
    // With nobody guided the group turns to its last button, but that one cannot be pressed and
    // refuses. No other member is tried instead, so the group starts without a guided button.
    ButtonGroup greyLast({&t.a, &t.b});
    EXPECT_FALSE(greyLast.AnyButtonsGuided());

    ButtonGroup empty;
    EXPECT_FALSE(empty.AnyButtonsGuided());
    // The button is not a member and the group has none, so this call has nothing to update and
    // must simply return.
    empty.UpdateGuided(&t.a);
}

TEST(ButtonGroup, AButtonThatGoesLeavesItsGroup) {
    ButtonGroup group;
    {
        // The inner scope destroys the button while the group lives on. The group holds plain
        // pointers, so without the removal on destruction it would keep a dangling one.
        Button b;
        group.AddButton(&b);
        EXPECT_EQ(b.GetButtonGroup(), &group);
    }
    EXPECT_TRUE(group.buttons.isEmpty());
}

TEST(ListRow, EveryCheckTellsTheOwnerAndTheLockMarkFollowsTheLock) {
    TamrikAbListRow row(3);
    QList<bool> told;
    row.SetOnCheckedChanged([&](bool checked) { told.append(checked); });
    row.Check();
    row.Check();
    row.ToggleCheckmark();
    row.Uncheck();
    // One entry per call: Check, Check, a toggle from checked to unchecked, then Uncheck. The
    // second and the fourth call change nothing and are still reported, so an owner must not take
    // a call for a change.
    EXPECT_EQ(told, (QList<bool>{true, true, false, false}));
    EXPECT_FALSE(row.IsChecked());

    row.SetLocked(true);
    EXPECT_TRUE(row.Locked());
    row.SetUnselectable();
    EXPECT_FALSE(row.selectable());
    row.SetSelectable();
    EXPECT_TRUE(row.selectable());
    EXPECT_EQ(row.rowId(), 3);

    TamrikAbListRow silent;
    silent.ToggleCheckmark();  // no callback set
    EXPECT_TRUE(silent.IsChecked());
}

TEST(SpriteAnimation, PicturesChangeOnTheFrameClockAtMostOncePerFrame) {
    TamrikABSpriteAnimation animation;
    animation.Sprites = QStringList{"s0", "s1", "s2"};
    QSignalSpy shown(&animation, &TamrikABSpriteAnimation::spriteChanged);
    animation.SetEnabled(true);
    // This is one second. Summed steps of 1/60 are not exact, so a change due close to the end may
    // fall just inside or outside; the two bounds allow for both.
    tick(60);
    EXPECT_LE(shown.count(), 5);
    EXPECT_GE(shown.count(), 4);
    QStringList order;
    for (const auto& e : shown)
        order.append(e.at(0).toString());
    // After s2 the sequence starts again at s0. Only four pictures are compared because a fifth is
    // not certain.
    EXPECT_EQ(order.mid(0, 4), (QStringList{"s0", "s1", "s2", "s0"}));

    // A long frame still shows one picture.
    shown.clear();
    // Three seconds would cover many picture changes, yet the missed ones are dropped rather than
    // shown in a burst.
    tick(1, 3.0);
    EXPECT_EQ(shown.count(), 1);

    // Set before disabling, because SetEnabled(false) shows this sprite at once. The later ticks
    // must not put a picture of the sequence back.
    animation.DisabledSprite = QStringLiteral("off");
    animation.SetEnabled(false);
    EXPECT_EQ(animation.sprite(), "off");
    tick(30);
    EXPECT_EQ(animation.sprite(), "off");
}

TEST(SpriteAnimation, WithoutPicturesNothingIsShown) {
    TamrikABSpriteAnimation animation;
    animation.SetEnabled(true);
    tick(30);
    // Neither the ticks nor the forced update may index into the empty picture list.
    animation.forceUpdate();
    EXPECT_EQ(animation.sprite(), "");
}

TEST(Spinner, TurnsOneDegreePerFrameWhileEnabled) {
    TamrikRotator rotator;
    rotator.SetEnabled(true);
    tick(60);
    EXPECT_DOUBLE_EQ(rotator.angle(), 60);
    // 60 + 300 = 360 degrees, which wraps to 0, so the angle stays below a full turn.
    tick(300);
    EXPECT_DOUBLE_EQ(rotator.angle(), 0);
    rotator.SetEnabled(false);
    tick(10);
    EXPECT_DOUBLE_EQ(rotator.angle(), 0);
}

TEST(DotIndicator, TheDotOfTheNearestPageIsFilled) {
    TamrikScrollbar dots;
    EXPECT_EQ(dots.filledDot(), -1);
    dots.SetDotCount(3);
    dots.Start();
    EXPECT_EQ(dots.filledDot(), 0);
    // The position runs from 1 on the first page down to 0 on the last, so three pages lie at 1,
    // 0.5 and 0 and the dot changes at 0.75 and 0.25. That is why 0.74 fills dot 1 and 0.76 dot 0.
    // A position of -0.5, beyond the end, counts as the last page.
    const struct {
        double y;
        int dot;
    } steps[] = {{0.6, 1}, {0.0, 2}, {1.0, 0}, {0.74, 1}, {0.76, 0}, {0.2, 2}, {-0.5, 2}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.y);
        dots.OnScrollPositionChanged(0, s.y);
        EXPECT_EQ(dots.filledDot(), s.dot);
    }
    // The last position, -0.5, is remembered and applied to the new count, so the last of five
    // dots is filled without another scroll event.
    dots.SetDotCount(5);
    EXPECT_EQ(dots.filledDot(), 4);
    dots.SetDotCount(0);
    EXPECT_EQ(dots.filledDot(), -1);
}

TEST(ShowHidePerYPos, AnElementAtTheLimitIsHidden) {
    ShowHidePerYPos element(200, 50, true);  // the limit is the top edge: 225
    EXPECT_DOUBLE_EQ(element.VisibilityLimit, 225);
    element.SetEnabled(true);
    element.SetToggleOn(true);
    const struct {
        double y;
        bool visible;
    } cases[] = {{225, false}, {225.5, true}, {100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        element.SetWorldY(c.y);
        // The visibility is worked out on the tick, so a new position has no effect on the checks
        // until the loop has run.
        tick();
        EXPECT_EQ(element.backgroundVisible(), c.visible);
        EXPECT_EQ(element.labelVisible(), c.visible);
        EXPECT_DOUBLE_EQ(element.toggleGraphicAlpha(), c.visible ? 1 : 0);
    }
    element.SetWorldY(300);
    // The element is above the limit here, so the graphic is transparent only because the toggle
    // is off.
    element.SetToggleOn(false);
    tick();
    EXPECT_DOUBLE_EQ(element.toggleGraphicAlpha(), 0);
    // A disabled element no longer reacts to its position: 0 is far below 225, but the background
    // stays shown as it was at 300.
    element.SetEnabled(false);
    element.SetWorldY(0);
    tick();
    EXPECT_TRUE(element.backgroundVisible());
}

TEST(AnimatorButton, TheNearestColliderTakesNoTouchesWhileItRuns) {
    platform::Node root(QStringLiteral("root"));
    platform::Node* panel = root.addChild(QStringLiteral("panel"));
    platform::Node* button = panel->addChild(QStringLiteral("button"));
    // Both ancestors carry a collider, so the test can tell the nearest one from one further up.
    panel->properties().insert(AnimatorButton::BOX_COLLIDER, true);
    root.properties().insert(AnimatorButton::BOX_COLLIDER, true);
    AnimatorButton animator(button);
    animator.Start();
    EXPECT_FALSE(panel->properties().value(AnimatorButton::BOX_COLLIDER).toBool());
    EXPECT_TRUE(root.properties().value(AnimatorButton::BOX_COLLIDER).toBool());
    animator.Disable();
    EXPECT_TRUE(panel->properties().value(AnimatorButton::BOX_COLLIDER).toBool());

    AnimatorButton none(&root);
    root.properties().clear();
    none.Start();
    // With no collider to be found, Start must not add the property by writing to it.
    EXPECT_TRUE(root.properties().isEmpty());
}

}  // namespace
