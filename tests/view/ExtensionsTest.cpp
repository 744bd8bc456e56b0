/*
 * Checks small helpers for lists, colours, log text and scene nodes on plain values in memory,
 * without a frame loop or a view. The helpers for log text and nodes are templates that work with
 * any type offering the members they call, so simple fakes take the place of real units and nodes.
 * The node helpers look up children by name or path, and the tests pin down that an absent child
 * or a null node gives null or is passed over.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QList>
#include <QObject>
#include <memory>
#include <vector>

#include "core/config/ListExtensions.h"
#include "core/config/Utilities.h"
#include "core/sensors/LocalExtensions.h"
#include "view/ColorExtensions.h"
#include "view/ShimBoxExtensions.h"
#include "view/TransformExtensions.h"

TEST(ListExtensions, EnqueueDequeueNewestFirst) {
    QList<float> q;
    ListExtensions::Enqueue(q, 1.0f);
    ListExtensions::Enqueue(q, 2.0f);
    // New items go in at the front and Dequeue takes from the back, so the oldest leaves first
    // although the list reads newest first.
    EXPECT_EQ(q, (QList<float>{2.0f, 1.0f}));
    EXPECT_EQ(ListExtensions::Dequeue(q), 1.0f);
    EXPECT_EQ(ListExtensions::Dequeue(q), 2.0f);
    EXPECT_EQ(ListExtensions::Dequeue(q), 0.0f);  // empty: the default
    std::vector<std::shared_ptr<int>> refs;
    // The default of a shared pointer is null, so a caller has to check the result when the queue
    // may be empty.
    EXPECT_EQ(ListExtensions::Dequeue(refs), nullptr);
}

TEST(ListExtensions, AddAndTrimDropsTheOldest) {
    QList<int> list;
    // The default limit is 20, so adding the 21st number drops 1 and leaves 2 to 21. Unlike
    // Enqueue, this adds at the back.
    for (int i = 1; i <= 21; ++i)
        ListExtensions::AddAndTrim(list, i);
    ASSERT_EQ(list.size(), 20);
    EXPECT_EQ(list.front(), 2);
    EXPECT_EQ(list.back(), 21);

    std::vector<QString> lines{"a", "b", "c", "d"};
    ListExtensions::AddAndTrim(lines, QStringLiteral("e"), 2);  // a longer list shrinks at once
    EXPECT_EQ(lines, (std::vector<QString>{"d", "e"}));
    // A limit of 0 drops even the item just added.
    ListExtensions::AddAndTrim(lines, QStringLiteral("f"), 0);
    EXPECT_TRUE(lines.empty());
}

TEST(Utilities, SwapExchanges) {
    auto a = std::make_shared<int>(1);
    auto b = std::make_shared<int>(2);
    // The address shows that the pointers themselves change places, not the numbers they point to.
    const int* pa = a.get();
    Utilities::Swap(a, b);
    EXPECT_EQ(b.get(), pa);
    EXPECT_EQ(*a, 2);
}

TEST(ColorExtensions, RgbWithoutAlpha) {
    // The alpha 0x78 is dropped rather than placed in the top byte, so the result stays within 24
    // bits.
    EXPECT_EQ(ColorExtensions::ToInt(QColor(0x12, 0x34, 0x56, 0x78)), 0x123456);
    EXPECT_EQ(ColorExtensions::ToInt(QColor(255, 255, 255, 0)), 0xFFFFFF);
    EXPECT_EQ(ColorExtensions::ToInt(QColor(0, 0, 0)), 0);
}

namespace {

struct FakeRole {
    QString name;
    QString ToString() const { return name; }
};

// Has just the getters that the log text calls. The role may be null, and the text then says so.
struct FakeUnit {
    QString name;
    const FakeRole* role;
    int socket;
    QString GetName() const { return name; }
    const FakeRole* GetDeviceType() const { return role; }
    int GetSocket() const { return socket; }
};

// Has no ToString of its own, so its number is printed.
enum class PlainStatus { None = 0, Connected = 16 };

enum class OwnTextStatus { Bonded = 4 };
// Lies in the same namespace as its enumeration, which lets a template in a header find it through
// its argument.
QString ToString(OwnTextStatus) {
    return QStringLiteral("BONDED");
}

}  // namespace

TEST(LocalExtensions, UnitsAndListsAsLogText) {
    const FakeRole m{"M"};
    const FakeRole s{"S"};
    const FakeUnit unitM{"QX-M9-12345", &m, 1};
    const FakeUnit unitS{"QX-S9-12346", &s, -1};
    EXPECT_EQ(LocalExtensions::ToStr(unitM), "QX-M9-12345:M 1");
    // Each entry of a list is preceded by a line break, so the text begins with one and an empty
    // list gives an empty string. A single unit has none.
    EXPECT_EQ(LocalExtensions::ToStr(QList<FakeUnit>{unitM, unitS}),
              "\nQX-M9-12345:M 1\nQX-S9-12346:S -1");
    EXPECT_EQ(LocalExtensions::ToStr(std::vector<const FakeUnit*>{&unitS, nullptr}),
              "\nQX-S9-12346:S -1\nnull");
    EXPECT_EQ(LocalExtensions::ToStr(QStringList{"a", "b"}), "\na\nb");
    EXPECT_EQ(LocalExtensions::ToStr(QStringList{}), "");
    EXPECT_EQ(LocalExtensions::ToStr(FakeUnit{"QX-BT-12345", nullptr, 2}), "QX-BT-12345:null 2");
    EXPECT_EQ(LocalExtensions::ToStr(QList<PlainStatus>{PlainStatus::Connected}), "\n16");
    EXPECT_EQ(LocalExtensions::ToStr(QList<OwnTextStatus>{OwnTextStatus::Bonded}), "\nBONDED");
    // Enumerations and flags registered with the meta-object system print by name.
    EXPECT_EQ(LocalExtensions::ToStr(QList<Qt::GlobalColor>{Qt::red, Qt::blue}), "\nred\nblue");
    EXPECT_EQ(LocalExtensions::ToStr(Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::AltModifier)),
              "ShiftModifier|AltModifier");
}

namespace {

// The least a scene node offers: children by name, paths with "/", active flag.
struct FakeNode {
    QString name;
    bool active = true;
    // Held by pointer, so the addresses returned by add() stay valid when the vector grows.
    std::vector<std::unique_ptr<FakeNode>> children;

    FakeNode* add(const QString& childName) {
        children.push_back(std::make_unique<FakeNode>());
        children.back()->name = childName;
        return children.back().get();
    }
    // Goes down one level for each part of the path and takes the first child with that name.
    // "Label/PerdistLabel" finds a grandchild, while "PerdistLabel" alone would not, since deeper
    // levels are not searched. One missing part gives null.
    FakeNode* find(const QString& path) {
        FakeNode* node = this;
        for (const QString& part : path.split(u'/')) {
            FakeNode* next = nullptr;
            for (auto& c : node->children) {
                if (c->name == part) {
                    next = c.get();
                    break;
                }
            }
            if (!next)
                return nullptr;
            node = next;
        }
        return node;
    }
    void setActive(bool a) { active = a; }
};

}  // namespace

TEST(ShimBoxExtensions, ArrowsAndFirstFoundLockMarker) {
    FakeNode box;
    FakeNode* add = box.add("Add");
    FakeNode* smallRemove = box.add("RemoveSmall");
    // Added before LockedFS1, so a search in the order of the children would return the wrong
    // marker.
    box.add("LockedF2");
    FakeNode* lockedFs1 = box.add("LockedFS1");
    EXPECT_EQ(ShimBoxExtensions::GetAddArrow(&box), add);
    EXPECT_EQ(ShimBoxExtensions::GetSmallRemoveArrow(&box), smallRemove);
    EXPECT_EQ(ShimBoxExtensions::GetMediumAddArrow(&box), nullptr);
    EXPECT_EQ(ShimBoxExtensions::GetLocked(&box), lockedFs1);  // FS1 is looked for before F2
    EXPECT_EQ(ShimBoxExtensions::GetUnlocked(&box), nullptr);
    // The cast gives the template its node type, which a bare nullptr could not.
    EXPECT_EQ(ShimBoxExtensions::GetAddArrow(static_cast<FakeNode*>(nullptr)), nullptr);
}

TEST(TransformExtensions, LabelsByPath) {
    FakeNode box;
    FakeNode* label = box.add("Label");
    // A child of the label, not of the box, so the helper has to go through the label to reach it.
    FakeNode* perdist = label->add("PerdistLabel");
    EXPECT_EQ(TransformExtensions::GetLabel(&box), label);
    EXPECT_EQ(TransformExtensions::GetPerdistLabel(&box), perdist);
    EXPECT_EQ(TransformExtensions::GetLabelBackground(&box), nullptr);
}

TEST(TransformExtensions, RenderToleranceLevelShowsOneIconAndOneBackground) {
    FakeNode box;
    const char* parts[] = {"WithinNegative", "WithinPositive", "OutsideNegative", "OutsidePositive",
                           "Within",         "OneTol",         "TwoTol"};
    for (const char* p : parts)
        box.add(p);
    FakeNode* label = box.add("Label");
    struct Case {
        int level;
        const char* icon;
        const char* background;
    };
    // The sign chooses the side, with 0 counted as positive, and the size chooses the rest: up to
    // 1 is within, 2 is OneTol, and 3 or more is TwoTol. So -2 shows OutsideNegative on OneTol,
    // and 7 looks the same as 3.
    const Case cases[] = {
        {-3, "OutsideNegative", "TwoTol"}, {-2, "OutsideNegative", "OneTol"},
        {-1, "WithinNegative", "Within"},  {0, "WithinPositive", "Within"},
        {1, "WithinPositive", "Within"},   {2, "OutsidePositive", "OneTol"},
        {3, "OutsidePositive", "TwoTol"},  {7, "OutsidePositive", "TwoTol"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // All levels are drawn on the same box, so each call must also hide what the previous
        // level showed.
        TransformExtensions::RenderToleranceLevel(&box, c.level);
        for (const char* p : parts) {
            const bool shown = QLatin1String(p) == QLatin1String(c.icon) ||
                               QLatin1String(p) == QLatin1String(c.background);
            EXPECT_EQ(box.find(p)->active, shown) << p;
        }
    }
    EXPECT_TRUE(label->active);  // other children are left alone
    FakeNode empty;
    TransformExtensions::RenderToleranceLevel(&empty, 0);  // missing parts are skipped
    // The type is written out because it cannot be deduced from a null pointer literal.
    TransformExtensions::RenderToleranceLevel<FakeNode>(nullptr, 0);
}
