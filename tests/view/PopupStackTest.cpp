// Popups on the model's one stack with the shared dimmer, the popups that
// follow a popup state, and what their buttons write and dispatch.
#include <gtest/gtest.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <functional>

#include "core/model/PersistentUserPreferences.h"
#include "tests/view/ViewFixture.h"
#include "view/Overlay.h"
#include "view/popups/ConfirmRemeasurePopup.h"
#include "view/popups/ConfirmResetPopup.h"
#include "view/popups/ConfirmShimsPopup.h"
#include "view/popups/CouplingSelectPopup.h"
#include "view/popups/FailedSweepPopup.h"
#include "view/popups/LowBatteryPopup.h"
#include "view/popups/RequestLocationPopup.h"
#include "view/popups/ScreenDimmer.h"
#include "view/popups/SettingsPopup.h"
#include "view/popups/TargetValuesPopup.h"
#include "view/popups/UnitSystemChoicePopup.h"

namespace {

using State = AppModel::PopupState;
using View = AppModel::ViewId;

// Counts the OnShow calls, so a test can tell a real showing from a Show that found the popup
// already up.
class CountingPopup : public Popup {
public:
    using Popup::Popup;
    int shows = 0;

protected:
    void OnShow() override { ++shows; }
};

// The popups hold pointers to the model and the dimmer and so are declared after them: they are
// destroyed first and can still leave the stack.
class PopupStack : public ::testing::Test {
protected:
    AppModel model;
    ScreenDimmer dimmer;
    CountingPopup first{&model, &dimmer};
    CountingPopup second{&model, &dimmer};
    QSignalSpy events{&model, &AppModel::OnActivePopupsChanged};

    // The flag carried by each recorded signal, oldest first; it tells whether popups were still
    // up after the change.
    QList<bool> eventValues() {
        QList<bool> values;
        for (const QList<QVariant>& e : events)
            values.append(e.at(0).toBool());
        return values;
    }
};

TEST_F(PopupStack, PopupsStackInShowOrderAndTheDimmerStaysUpUntilTheLastGoes) {
    EXPECT_TRUE(first.Show());
    EXPECT_TRUE(second.Show());
    EXPECT_EQ(model.StackedPopups(), (QList<IPopup*>{&first, &second}));
    EXPECT_TRUE(first.IsShown() && second.IsShown() && dimmer.active());
    EXPECT_EQ(first.StackIndex(), 0);
    EXPECT_EQ(second.StackIndex(), 1);

    // Show, Hide and ShowOrHide return whether the popup is shown afterwards, so false is the
    // normal result of Hide and not a failure.
    EXPECT_FALSE(first.Hide());
    EXPECT_EQ(model.StackedPopups(), QList<IPopup*>{&second});
    EXPECT_FALSE(first.IsShown());
    EXPECT_EQ(first.StackIndex(), -1);
    // The index is the place in the stack, counted from the bottom, so it moves down when a popup
    // below goes; -1 stands for not stacked.
    EXPECT_EQ(second.StackIndex(), 0);
    EXPECT_TRUE(dimmer.active());
    EXPECT_TRUE(model.PopupsActive());

    second.Hide();
    EXPECT_TRUE(model.StackedPopups().isEmpty());
    EXPECT_FALSE(dimmer.active());
    // One event for each show and hide. Hiding the first still gives true because the second is
    // up; only the last hide gives false.
    EXPECT_EQ(eventValues(), (QList<bool>{true, true, true, false}));
}

TEST_F(PopupStack, ShowingAShownPopupChangesNothingAndDoesNotShowItAgain) {
    first.Show();
    EXPECT_TRUE(first.Show());
    EXPECT_TRUE(first.ShowOrHide(State::ACTIVE));
    // The second Show and the ShowOrHide both return true, yet OnShow ran once, the stack holds
    // one entry and a single event was raised.
    EXPECT_EQ(first.shows, 1);
    EXPECT_EQ(model.StackedPopups(), QList<IPopup*>{&first});
    EXPECT_EQ(events.count(), 1);
}

TEST_F(PopupStack, HidingAPopupThatIsNotShownRaisesNothing) {
    first.Show();
    events.clear();
    EXPECT_FALSE(second.Hide());
    EXPECT_EQ(model.StackedPopups(), QList<IPopup*>{&first});
    EXPECT_TRUE(dimmer.active());
    EXPECT_EQ(events.count(), 0);

    // With nothing stacked the dimmer goes, whoever left it up.
    first.Hide();
    // The dimmer is raised by hand with no popup behind it. Hiding a popup that is not shown still
    // lowers it, because the stack is empty.
    dimmer.SetActive(true);
    second.Hide();
    EXPECT_FALSE(dimmer.active());
}

// DISMISSED and INACTIVE both hide; the difference between them matters to readers of the state,
// not to the popup's visibility.
TEST_F(PopupStack, ShowOrHideFollowsTheState) {
    EXPECT_TRUE(first.ShowOrHide(State::ACTIVE));
    EXPECT_FALSE(first.ShowOrHide(State::DISMISSED));
    EXPECT_FALSE(first.IsShown());
    first.ShowOrHide(State::ACTIVE);
    EXPECT_FALSE(first.ShowOrHide(State::INACTIVE));
    EXPECT_TRUE(model.StackedPopups().isEmpty());
}

TEST_F(PopupStack, APopupThatGoesWhileShownLeavesTheStack) {
    first.Show();
    {
        // Destroyed at the end of the block without a Hide. It must take itself off the stack, or
        // the model would keep a pointer to a popup that is gone.
        CountingPopup shortLived(&model, &dimmer);
        shortLived.Show();
        EXPECT_EQ(model.StackedPopups().size(), 2);
    }
    EXPECT_EQ(model.StackedPopups(), QList<IPopup*>{&first});
    EXPECT_TRUE(dimmer.active());
}

// ---- The state-following popups -------------------------------------------------

struct Followed {
    const char* name;
    // Builds the popup on a given model and dimmer, so that each row can be run on fresh ones.
    std::function<std::unique_ptr<Popup>(AppModel*, ScreenDimmer*)> make;
    // The model's setter for the state this popup follows; the test drives the popup through it
    // alone.
    void (AppModel::*set)(State);
};

// Gives popups with the usual two constructor arguments one common factory signature. A popup that
// needs more, such as the reset popup, brings its own lambda in the table.
template <class P>
std::unique_ptr<Popup> make(AppModel* model, ScreenDimmer* dimmer) {
    return std::make_unique<P>(model, dimmer);
}

// A popup that follows a state gets its check by a row here: its name for the failure message, its
// factory and its setter.
const Followed kFollowed[] = {
    {"ConfirmRemeasurePopup", make<Popups::ConfirmRemeasurePopup>,
     &AppModel::SetConfirmRemeasurePopup},
    {"ConfirmResetPopup",
     [](AppModel* model, ScreenDimmer* dimmer) -> std::unique_ptr<Popup> {
         return std::make_unique<Popups::ConfirmResetPopup>(model, dimmer, nullptr);
     },
     &AppModel::SetConfirmResetPopup},
    {"SettingsPopup", make<Popups::SettingsPopup>, &AppModel::SetFirstSettingsPopup},
    {"TargetValuesPopup", make<Popups::TargetValuesPopup>, &AppModel::SetTargetValuesPopup},
    {"CouplingSelectPopup", make<Popups::CouplingSelectPopup>, &AppModel::SetCouplingSelectPopup},
    {"RequestLocationPopup", make<Popups::RequestLocationPopup>,
     &AppModel::SetRequestLocationPopup},
    {"FailedSweepPopup", make<Popups::FailedSweepPopup>, &AppModel::SetFailedSweepPopup},
    {"LowBatteryPopup", make<Popups::LowBatteryPopup>, &AppModel::SetLowBatteryPopup},
};

TEST(StatePopups, EachPopupShowsExactlyWhileItsStateIsActive) {
    for (const Followed& f : kFollowed) {
        SCOPED_TRACE(f.name);
        AppModel model;
        ScreenDimmer dimmer;
        auto popup = f.make(&model, &dimmer);
        // Start comes before the first state is set; the popup then follows the model without a
        // direct Show or Hide from the test.
        popup->Start();
        (model.*f.set)(State::ACTIVE);
        EXPECT_TRUE(popup->IsShown());
        EXPECT_TRUE(dimmer.active());
        (model.*f.set)(State::ACTIVE);
        // Setting ACTIVE twice must not stack the popup twice, or a single dismissal would leave
        // an entry behind.
        EXPECT_EQ(model.StackedPopups().size(), 1);
        (model.*f.set)(State::DISMISSED);
        EXPECT_FALSE(popup->IsShown());
        (model.*f.set)(State::ACTIVE);
        (model.*f.set)(State::INACTIVE);
        EXPECT_FALSE(popup->IsShown());
        EXPECT_FALSE(dimmer.active());
    }
}

// ---- Buttons ------------------------------------------------------------------

class PopupButtons : public viewtest::RecordedScene {
protected:
    ScreenDimmer dimmer;

    // Notes each change of a popup state in the journal, so the order of state
    // writes and commands shows.
    template <class Signal>
    void noteState(Signal signal, const QString& name) {
        // Writes a line such as "sweep DISMISSED", using the enum's own key as text. The journal
        // also receives the dispatched commands, so one list holds both in the order they
        // happened.
        QObject::connect(&model(), signal, &model(), [this, name](State s) {
            journal.append(name + u' ' +
                           QString::fromLatin1(QMetaEnum::fromType<State>().valueToKey(int(s))));
        });
    }
};

// The order differs by popup: "Resample" is dispatched before its state is cleared, while the two
// target choices clear the state first and then navigate. Closing a popup writes the state and
// dispatches nothing.
TEST_F(PopupButtons, ChoicesWriteTheStateAndDispatchInTheirOrder) {
    Popups::ConfirmRemeasurePopup remeasure(&model(), &dimmer);
    Popups::TargetValuesPopup targets(&model(), &dimmer);
    Popups::RequestLocationPopup location(&model(), &dimmer);
    Popups::FailedSweepPopup sweep(&model(), &dimmer);
    noteState(&AppModel::OnConfirmationPopupChanged, "remeasure");
    noteState(&AppModel::OnTargetValuesPopupChanged, "targets");
    noteState(&AppModel::RequestLocationPopupChanged, "location");
    noteState(&AppModel::OnFailedSweepPopupChanged, "sweep");
    struct Case {
        std::function<void()> press;
        QStringList journal;
    } cases[] = {
        {[&] { remeasure.Remeasure(); }, {"Resample", "remeasure INACTIVE"}},
        {[&] { remeasure.CancelRemeasure(); }, {"remeasure INACTIVE"}},
        {[&] { targets.MakeFeetChoice(); }, {"targets INACTIVE", "NavigateToTargetValuesFeet"}},
        {[&] { targets.MakeCouplingChoice(); },
         {"targets INACTIVE", "NavigateToTargetValuesCoupling"}},
        {[&] { targets.CloseButtonPressed(); }, {"targets INACTIVE"}},
        {[&] { location.CloseButtonOnClick(); }, {"location INACTIVE"}},
        {[&] { location.OnConfirmClick(); }, {"location INACTIVE"}},
        {[&] { sweep.Remeasure(); }, {"sweep INACTIVE"}},
        {[&] { sweep.Dismiss(); }, {"sweep DISMISSED"}},
    };
    // All rows work on the same popups, and only the journal is emptied between them. The first
    // two rows both write INACTIVE and both expect a line, so the model has to raise the signal
    // even when the state stays the same.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        journal.clear();
        cases[i].press();
        EXPECT_EQ(journal, cases[i].journal);
    }
}

TEST_F(PopupButtons, ResetTurnsTheInclinometersOnAndResetsTheConfiguration) {
    // Stands in for the configuration and counts how often it is reset.
    struct Configuration : Popups::ConfirmResetPopup::IConfiguration {
        int resets = 0;
        void ResetAll() override { ++resets; }
    } configuration;
    // The configuration may be null: Reset then still turns the inclinometers on and closes the
    // popup.
    Popups::ConfirmResetPopup popup(&model(), &dimmer, nullptr);
    popup.Start();
    model().SetUseInclinometer(false);
    model().SetConfirmResetPopup(State::ACTIVE);

    popup.Reset();
    EXPECT_TRUE(model().UseInclinometer());
    EXPECT_FALSE(popup.IsShown());
    EXPECT_EQ(model().ConfirmResetPopup(), State::INACTIVE);

    Popups::ConfirmResetPopup withConfiguration(&model(), &dimmer, &configuration);
    // Resets without having been started or shown, so the button's work does not depend on the
    // popup being up.
    withConfiguration.Reset();
    EXPECT_EQ(configuration.resets, 1);
}

TEST_F(PopupButtons, TheFailedSweepMarksComeFromTheModelWhenItShows) {
    Popups::FailedSweepPopup popup(&model(), &dimmer);
    popup.Start();
    // The marks are set before the state, because the popup takes them over when it shows. One is
    // true and one false, so a mix-up of the two would be noticed.
    model().sweepAngleOk = true;
    model().sweepSpeedOk = false;
    model().SetFailedSweepPopup(State::ACTIVE);
    EXPECT_TRUE(popup.angleOk());
    EXPECT_FALSE(popup.speedOk());
}

TEST_F(PopupButtons, DismissingTheFailedSweepLeavesTheBatteryWarningAlone) {
    Popups::FailedSweepPopup sweep(&model(), &dimmer);
    Popups::LowBatteryPopup battery(&model(), &dimmer);
    sweep.Start();
    battery.Start();
    model().SetLowBatteryPopup(State::ACTIVE);
    // The sweep popup now lies above the battery warning. Dismissing it must end its own state
    // only and keep the dimmer up for the one below.
    model().SetFailedSweepPopup(State::ACTIVE);

    sweep.Dismiss();
    EXPECT_EQ(model().FailedSweepPopup(), State::DISMISSED);
    EXPECT_EQ(model().LowBatteryPopup(), State::ACTIVE);
    EXPECT_EQ(model().StackedPopups(), QList<IPopup*>{&battery});
    EXPECT_TRUE(dimmer.active());

    battery.Dismiss();
    EXPECT_EQ(model().LowBatteryPopup(), State::DISMISSED);
    EXPECT_FALSE(dimmer.active());
}

// The cases sit at the edges: 9 is still the first icon and 10 the second, 59 gives the third and
// 79 the fourth. A negative percentage counts as unknown, and 150 stays at the fifth icon, the
// highest there is.
TEST(LowBatteryPopup, TheIconLevelIsKeptToTheIconsThereAre) {
    const struct {
        int percent;
        const char* icon;
    } cases[] = {{-5, "BatteryIconUnknown"}, {-1, "BatteryIconUnknown"}, {0, "BatteryIcon1"},
                 {9, "BatteryIcon1"},        {10, "BatteryIcon2"},       {59, "BatteryIcon3"},
                 {79, "BatteryIcon4"},       {100, "BatteryIcon5"},      {150, "BatteryIcon5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.percent);
        EXPECT_EQ(Popups::LowBatteryPopup::IconName(c.percent), QLatin1String(c.icon));
    }
}

TEST(LowBatteryPopup, ShowingRendersBothUnitsIconsFromThePackagedSprites) {
    AppModel model;
    ScreenDimmer dimmer;
    Popups::LowBatteryPopup popup(&model, &dimmer);
    popup.Start();
    // The two units get different levels, 100 for the fifth icon and 5 for the first, so swapped
    // units would show.
    model.SetBatteryM(100);
    model.SetBatteryS(5);
    model.SetLowBatteryPopup(State::ACTIVE);
    EXPECT_EQ(popup.mBatterySprite(), "BatteryIcon5");
    EXPECT_EQ(popup.sBatterySprite(), "BatteryIcon1");
    EXPECT_EQ(popup.mBatteryImage(), "qrc:/assets/Sprites/BatteryIcon5.png");
    EXPECT_EQ(popup.sBatteryImage(), "qrc:/assets/Sprites/BatteryIcon1.png");

    // A unit whose reading could not be read shows the neutral icon, not a low one.
    model.SetBatteryS(-1);
    // ACTIVE is written again while the popup is still up, and by then the new reading must be in
    // the image.
    model.SetLowBatteryPopup(State::ACTIVE);
    EXPECT_EQ(popup.sBatteryImage(), "qrc:/assets/Sprites/BatteryIconUnknown.png");
}

// Neither choice closes the popup; whoever listens to the two events decides what follows, and
// here it stays up until Dismiss.
TEST_F(PopupButtons, TheSaveOrShimsChoiceOnlyRaisesItsEvents) {
    Popups::ConfirmShimsPopup popup(&model(), &dimmer);
    QSignalSpy save(&popup, &Popups::ConfirmShimsPopup::OnChooseSaveEvent);
    QSignalSpy shims(&popup, &Popups::ConfirmShimsPopup::OnChooseShimsEvent);
    popup.Show();
    popup.ChooseSave();
    popup.ChooseShims();
    EXPECT_EQ(save.count(), 1);
    EXPECT_EQ(shims.count(), 1);
    EXPECT_TRUE(popup.IsShown());
    popup.Dismiss();
    EXPECT_FALSE(popup.IsShown());
}

TEST_F(PopupButtons, TheUnitChoiceShowsUntilAUnitSystemWasChosenOnce) {
    // The flag outlives a single popup, so the test sets it itself and does not depend on what ran
    // before.
    PersistentUserPreferences::SetFirstActivation(true);
    {
        Popups::UnitSystemChoicePopup popup(&model(), &dimmer);
        popup.Start();
        EXPECT_TRUE(popup.IsShown());
        // One choice does four things: it dispatches the unit command, hides the popup, sets its
        // state to INACTIVE and clears the first-activation flag.
        popup.ChooseInch();
        EXPECT_EQ(journal, QStringList{"setInch"});
        EXPECT_FALSE(popup.IsShown());
        EXPECT_EQ(model().UnitSystemChoicePopup(), State::INACTIVE);
        EXPECT_FALSE(PersistentUserPreferences::FirstActivation());
    }
    // A new popup on the same model stands for the next start of the app. With the flag cleared,
    // Start leaves it hidden and the dimmer down.
    Popups::UnitSystemChoicePopup again(&model(), &dimmer);
    again.Start();
    EXPECT_FALSE(again.IsShown());
    EXPECT_FALSE(dimmer.active());
}

// ---- The coupling choice --------------------------------------------------------

class CouplingChoice : public PopupButtons {
protected:
    // The base is set up first, so the popup is built and started on a scene that is ready.
    void SetUp() override {
        PopupButtons::SetUp();
        popup = std::make_unique<Popups::CouplingSelectPopup>(&model(), &dimmer);
        popup->Start();
    }
    std::unique_ptr<Popups::CouplingSelectPopup> popup;
};

// The toggles stay visible in each case and are only locked, so the user can still see the type
// while the result, shims or alignment view is behind the popup.
TEST_F(CouplingChoice, TheTypeIsFixedWhileAResultIsOnScreen) {
    const struct {
        View from;
        bool interactable;
    } cases[] = {{View::RESULT, false},
                 {View::SHIMS, false},
                 {View::ALIGNMENT, false},
                 {View::CONFIGURATION, true},
                 {View::REVIEW, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.from));
        // Set before the popup opens, as the lock depends on the view it will return to. The
        // INACTIVE at the end of the round makes the next case a new opening.
        model().ReturnToViewId = c.from;
        model().SetCouplingSelectPopup(State::ACTIVE);
        EXPECT_TRUE(popup->typeTogglesVisible());
        EXPECT_EQ(popup->typeTogglesInteractable(), c.interactable);
        model().SetCouplingSelectPopup(State::INACTIVE);
    }
}

TEST_F(CouplingChoice, ConfirmingWritesOnlyWhatChanged) {
    QSignalSpy spacer(&model(), &AppModel::OnSpacerSHaftToggled);
    QSignalSpy diameter(&model(), &AppModel::OnCouplingDiameterToggled);
    model().SetCouplingSelectPopup(State::ACTIVE);
    EXPECT_TRUE(popup->standardToggle());
    popup->OnConfirmClick();
    // Nothing was touched, so confirming closes the popup without raising either signal.
    EXPECT_EQ(spacer.count() + diameter.count(), 0);
    EXPECT_FALSE(popup->IsShown());

    model().SetCouplingSelectPopup(State::ACTIVE);
    // The standard and the spacer shaft toggles exclude each other: switching one on switches the
    // other off. The diameter toggle is independent of both.
    popup->SetSpacershaftToggle(true);
    EXPECT_FALSE(popup->standardToggle());
    popup->SetCouplingDiameterToggle(true);
    popup->OnConfirmClick();
    EXPECT_EQ(spacer.count(), 1);
    EXPECT_EQ(diameter.count(), 1);
    EXPECT_TRUE(model().SpacerShaft());
    EXPECT_TRUE(model().CustomCouplingDiameter());

    model().SetCouplingSelectPopup(State::ACTIVE);
    // Going back to standard clears the spacer shaft in the model, while the custom diameter from
    // the confirmation before is kept.
    popup->SetStandardToggle(true);
    popup->OnConfirmClick();
    EXPECT_FALSE(model().SpacerShaft());
    EXPECT_TRUE(model().CustomCouplingDiameter());
}

TEST_F(CouplingChoice, ConfirmingNeverRevertsASettingChangedElsewhere) {
    model().SetCustomCouplingDiameter(true);
    model().SetSpacerShaft(true);
    // Opening loads the toggles from the model. If they kept older positions, confirming without a
    // touch would write false over both settings.
    model().SetCouplingSelectPopup(State::ACTIVE);
    EXPECT_TRUE(popup->spacershaftToggle());
    EXPECT_TRUE(popup->couplingDiameterToggle());
    popup->OnConfirmClick();
    EXPECT_TRUE(model().SpacerShaft());
    EXPECT_TRUE(model().CustomCouplingDiameter());
}

}  // namespace

// ---- The popup layer -------------------------------------------------------------

// The overlay's popup list drawn by the popup layer: a card per popup, from its own file.
class PopupLayer : public viewtest::OverlayQml {
protected:
    void SetUp() override {
        OverlayQml::SetUp();
        Load("PopupLayer");
    }

    // The slot that holds the popup's card.
    QQuickItem* slotOf(const Popup* popup) const {
        // A slot is known by its popup property, compared as a pointer, so the search does not
        // rely on the order of the children. Null means the popup has no slot in the layer.
        for (QQuickItem* child : layer->childItems()) {
            if (child->property("popup").value<QObject*>() == popup)
                return child;
        }
        return nullptr;
    }
    // Null both when there is no slot and when the slot has not made its card yet; the test below
    // rules out the first case before it relies on the second.
    QQuickItem* cardOf(const Popup* popup) const {
        QQuickItem* slot = slotOf(popup);
        return slot ? slot->property("item").value<QQuickItem*>() : nullptr;
    }
};

TEST_F(PopupLayer, EveryPopupGetsItsOwnCardThatShowsExactlyWhileThePopupIsShown) {
    const QList<Popup*>& popups = overlay->popups()->Popups();
    // The number is fixed on purpose of this check: a popup added to or taken from the overlay's
    // list has to be matched here.
    ASSERT_EQ(popups.size(), 11);
    for (Popup* popup : popups) {
        // The card is the popup's own: it carries the popup's type name.
        const QString name =
            QString::fromLatin1(popup->metaObject()->className()).section(u':', -1);
        SCOPED_TRACE(name.toStdString());
        // Made when the popup first shows, not with the layer.
        ASSERT_TRUE(slotOf(popup));
        EXPECT_FALSE(cardOf(popup));
        // The card must be there as soon as Show returns; no frame or event loop runs in between.
        popup->Show();
        QQuickItem* card = cardOf(popup);
        ASSERT_TRUE(card);
        EXPECT_EQ(card->objectName(), name);
        EXPECT_TRUE(card->isVisible());
        // Hidden again before the next popup's turn, so each card is checked with no other popup
        // up.
        popup->Hide();
        EXPECT_FALSE(card->isVisible());
        // Kept once made: shown again, it is the same card.
        popup->Show();
        EXPECT_EQ(cardOf(popup), card);
        EXPECT_TRUE(card->isVisible());
        popup->Hide();
        EXPECT_FALSE(card->isVisible());
    }
}

TEST_F(PopupLayer, APopupShownLaterLiesAboveTheOnesShownBefore) {
    // Picked by their place in the overlay's list, so a change of that order changes which popups
    // are tested. The later entry is shown first, which makes the expected order the reverse of
    // the list's.
    Popup* battery = overlay->popups()->Popups().at(9);
    Popup* remeasure = overlay->popups()->Popups().at(0);
    battery->Show();
    remeasure->Show();
    EXPECT_GT(slotOf(remeasure)->z(), slotOf(battery)->z());
    // Showing a popup again puts it back on top. After both rounds the battery warning was shown
    // last and must lie above, the opposite of the first check.
    remeasure->Hide();
    remeasure->Show();
    battery->Hide();
    battery->Show();
    EXPECT_GT(slotOf(battery)->z(), slotOf(remeasure)->z());
}
