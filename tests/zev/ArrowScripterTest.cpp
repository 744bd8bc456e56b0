/*
 * Checks which line segments ArrowScripter puts under a node, and where, by reading the node tree
 * back. The constructor already builds the parts; a later change goes through settings() and is
 * followed by Build(). The expected numbers rest on a default length of 10 along x, with the
 * "right" parts at the low end and the "left" parts at the high end.
 */
#include "zev/machine/ArrowScripter.h"

#include <gtest/gtest.h>

#include "platform/Node.h"

using GUIBehaviour::ArrowScripter;
using RT = ArrowScripter::RenderType;

namespace {

QList<platform::Node*> parts(const platform::Node& node) {
    QList<platform::Node*> out;
    for (platform::Node* c : node.childNodes()) {
        if (c->compareTag(ArrowScripter::kTag))
            out.append(c);
    }
    return out;
}

// Must return void, since a failing ASSERT_* leaves the function by a plain return. The null and
// size checks come first because the lines after them dereference the part and index both points.
void expectSegment(const platform::Node* part, QPointF from, QPointF to) {
    ASSERT_NE(part, nullptr);
    ASSERT_NE(part->line(), nullptr);
    const auto& p = part->line()->points;
    ASSERT_EQ(p.size(), 2);
    EXPECT_NEAR(p[0].x(), from.x(), 1e-5);
    EXPECT_NEAR(p[0].y(), from.y(), 1e-5);
    EXPECT_NEAR(p[1].x(), to.x(), 1e-5);
    EXPECT_NEAR(p[1].y(), to.y(), 1e-5);
    EXPECT_EQ(p[0].z(), 0.0f);
}

ArrowScripter::Settings allParts() {
    ArrowScripter::Settings s;
    s.leftArrow = s.rightArrow = s.leftVerticalLine = s.rightVerticalLine = true;
    return s;
}

}  // namespace

TEST(ArrowScripter, ALineAloneSpansTheWholeLength) {
    platform::Node root;
    ArrowScripter::Settings s;
    s.Offset = 3;
    ArrowScripter arrow(&root, s);
    ASSERT_EQ(parts(root).size(), 1);
    platform::Node* line = root.find(u"HORIZONTAL_LINE");
    expectSegment(line, {3, 0}, {13, 0});
    EXPECT_EQ(line->layer(), 8);
    EXPECT_FLOAT_EQ(line->line()->width, 0.2f);
    EXPECT_FALSE(line->line()->worldSpace);
}

TEST(ArrowScripter, AllFivePartsMakeRoomForEachOther) {
    platform::Node root;
    ArrowScripter arrow(&root, allParts());
    ASSERT_EQ(parts(root).size(), 5);
    // Each end gives up 1.4, which is 1.0 for its arrow head and 0.4 for its vertical line, so 10
    // - 2.8 leaves 7.2, from 1.4 to 8.6.
    expectSegment(root.find(u"HORIZONTAL_LINE"), {1.4, 0}, {8.6, 0});
    expectSegment(root.find(u"LEFT_ARROW"), {8.6, 0}, {9.6, 0});
    expectSegment(root.find(u"RIGHT_ARROW"), {0.4, 0}, {1.4, 0});
    expectSegment(root.find(u"RIGHT_VERT_LINE"), {0.1, 0}, {0.1, 2});
    expectSegment(root.find(u"LEFT_VERT_LINE"), {9.8, 0}, {9.8, 2});
    // The heads taper to their tips at the outer ends.
    const platform::Line* left = root.find(u"LEFT_ARROW")->line();
    EXPECT_EQ(std::pair(left->startWidth, left->endWidth), std::pair(1.0f, 0.0f));
    const platform::Line* right = root.find(u"RIGHT_ARROW")->line();
    EXPECT_EQ(std::pair(right->startWidth, right->endWidth), std::pair(0.0f, 1.0f));
    EXPECT_FLOAT_EQ(right->width, 0.7f);
}

TEST(ArrowScripter, EndOffsetsAndTickSettingsMoveTheirParts) {
    ArrowScripter::Settings s = allParts();
    s.Offset = 1;
    s.RightArrowOffset = 0.5f;
    s.LeftArrowOffset = -0.5f;
    s.leftVerticalHeight = 3;
    s.leftVerticalOffset = -1;
    platform::Node root;
    ArrowScripter arrow(&root, s);
    // Line: offset 1.5, length 9, less 2.8, starting 1.4 further on.
    expectSegment(root.find(u"HORIZONTAL_LINE"), {2.9, 0}, {9.1, 0});
    expectSegment(root.find(u"LEFT_ARROW"), {9.1, 0}, {10.1, 0});
    expectSegment(root.find(u"RIGHT_ARROW"), {1.9, 0}, {2.9, 0});
    // The vertical line follows Offset but not LeftArrowOffset: 9.8 + 1 = 10.8. leftVerticalOffset
    // sets its lower end at -1, and the height of 3 brings the top to 2.
    expectSegment(root.find(u"LEFT_VERT_LINE"), {10.8, -1}, {10.8, 2});
}

TEST(ArrowScripter, RebuildingDropsPartsTurnedOffAndNeverDoublesOne) {
    platform::Node root;
    // A part left over from a copied arrow is tagged too, and goes.
    root.addChild("HORIZONTAL_LINE")->setTag(ArrowScripter::kTag);
    platform::Node* other = root.addChild("Label");
    ArrowScripter arrow(&root, allParts());
    EXPECT_EQ(parts(root).size(), 5);

    arrow.settings().leftArrow = false;
    arrow.Build();
    arrow.Build();
    EXPECT_EQ(parts(root).size(), 4);
    EXPECT_EQ(root.find(u"LEFT_ARROW"), nullptr);
    // The untagged Label moves up to first place because the tagged part before it was removed; a
    // rebuild must leave untagged children alone.
    EXPECT_EQ(root.child(0), other);
    // Only the head's 1.0 is given back, so the line ends at 8.6 + 1.0 = 9.6; the last 0.4 stays
    // reserved for the left vertical line.
    expectSegment(root.find(u"HORIZONTAL_LINE"), {1.4, 0}, {9.6, 0});
}

TEST(ArrowScripter, TheMaterialPicksTheColour) {
    platform::Node yellow;
    ArrowScripter y(&yellow, {});
    EXPECT_EQ(yellow.find(u"HORIZONTAL_LINE")->line()->color, QColor("#FFD400"));
    platform::Node white;
    ArrowScripter::Settings s;
    s.white = true;
    ArrowScripter w(&white, s);
    EXPECT_EQ(white.find(u"HORIZONTAL_LINE")->line()->color, QColor(Qt::white));
}
