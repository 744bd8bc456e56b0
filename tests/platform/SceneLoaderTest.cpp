/*
 * Exercises SceneLoader from two sides: the packaged scenes vy_zev and vy_diz are loaded by name
 * and checked for their nodes, geometry and property lists, while small JSON texts handed to
 * fromJson check parsing, error reports and templates. Each test owns the tree it loads through a
 * unique_ptr, so the raw Node pointers got from at() or find() last only as long as that root.
 * Where the log matters, a LogCapture is made before the load and then compared with the lines
 * expected. The geometry checks use position(), which includes the parents' transforms;
 * localPosition() does not.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>

#include "platform/Log.h"
#include "platform/SceneLoader.h"

using namespace platform;

namespace {

// The node at path, failing the test when it is missing.
Node* at(Node& root, const char* path) {
    // A missing node is reported with its path and the null goes on to the caller. ASSERT cannot
    // be used here, since it returns without a value and this function returns a pointer.
    Node* n = root.find(QString::fromUtf8(path));
    EXPECT_NE(n, nullptr) << path;
    return n;
}

}  // namespace

// Both scenes go through the same checks in one loop, so whatever is asserted after the path lists
// has to hold for the horizontal and the vertical machine alike.
TEST(SceneLoader, PackagedScenesHoldTheNamedNodes) {
    // Paths start below the root and join node names with slashes. Renaming or moving one of these
    // nodes in either scene fails the test.
    const QStringList common = {"Floor",
                                "BasePlate",
                                "Pump",
                                "Pump/Shaft",
                                "Pump/Shaft/CouplingS",
                                "Pump/Shaft/SensorS",
                                "Motor",
                                "Motor/Shaft",
                                "Motor/Shaft/CouplingM",
                                "Motor/Shaft/SensorM",
                                "KeyLight",
                                "MainCameraAnchor/MainCamera",
                                "MainCameraAnchor/MainCamera/FillLight"};
    struct Case {
        const char* scene;
        // Paths wanted in this scene alone. One that is in common as well, like
        // Motor/Shaft/SensorM for vy_diz, is merely looked up twice.
        QStringList extra;
    };
    const Case cases[] = {
        {"vy_zev",
         {"Foundation", "Motor/Feet/F1", "Motor/Feet/F2", "Motor/Feet/F3", "Motor/Feet/F4",
          "Pump/Machines/Pump/Feet/F1", "Pump/Machines/Pump/Feet/F2", "Pump/Machines/Pump/Feet/F3",
          "Pump/Machines/Pump/Feet/F4", "MeasurementLines/S2MLabelAnchor",
          "MeasurementLines/C2MLabelAnchor", "MeasurementLines/M2FLabelAnchor",
          "MeasurementLines/F2FLabelAnchor", "MeasurementLinesFlipped/S2MLabelAnchor",
          "MeasurementLinesFlipped/C2MLabelAnchor", "MeasurementLinesFlipped/M2FLabelAnchor",
          "MeasurementLinesFlipped/F2FLabelAnchor", "PerDistance/CouplingTarget",
          "PerDistance/CouplingTargetFlipped"}},
        {"vy_diz",
         {"Pump/Flange",
          "Motor/Flange",
          "Pump/Lantern",
          "ViewTargets/StartTarget",
          "ViewTargets/SamplingTarget",
          "ViewTargets/BoltsTarget",
          "ViewTargets/S2MTarget",
          "ViewTargets/C2MTarget",
          "ViewTargets/MotorDiameterTarget",
          "ViewTargets/BlankTarget",
          "CamTarget",
          "CamPos",
          "StartCamTarget",
          "StartCamPos",
          "Flange/Bolts/Bolt1",
          "Flange/Bolts/Bolt8",
          "Flange/FirstBoltIcon",
          "Flange/FrontBoltIcon/HexIcon",
          "Flange/RightBoltIcon/HexIcon",
          "Flange/Arrow1",
          "Flange/Arrow2",
          "ResultCameras/FrontCamera",
          "ResultCameras/FrontCamera/3DArrows",
          "ResultCameras/RightCamera",
          "LiveModel/BackPlate",
          "LiveModel/Cylinder",
          "ShimsCloseUp/ShimsCamTarget",
          "ShimsCloseUp/ShimsRenderTextureCamera",
          "ShimsCloseUp/OffsetObject",
          "ShimsCloseUp/ShimModel",
          "ShimsCloseUp/SmallShimArrow",
          "ShimsCloseUp/LargeShimArrow",
          "Motor/Shaft/SensorM",
          "TamrikIcon",
          "Flange/DistancesLines",
          "Flange/DistancesLines/S2MLabelAnchor",
          "Flange/DistancesLines/C2MLabelAnchor",
          "Flange/DistancesLines/MotorDiameterLabelAnchor",
          "Flange/DistancesLines/BoltsLabelAnchor",
          "Flange/DistancesLines/S2MHighlight",
          "Flange/DistancesLines/C2MHighlight",
          "Flange/DistancesLines/MotorDiameterHighlight",
          "SamplingGuides/GuideCircleTripoint",
          "SamplingGuides/GuideCircleClock",
          "SamplingGuides/GuideCircleClock/GreenCake9oClock",
          "SamplingGuides/GuideCircleClock/GreenCake12oClock",
          "SamplingGuides/GuideCircleClock/GreenCake3oClock",
          "SamplingGuides/GuideCircleClock/NineOClockArrow",
          "SamplingGuides/GuideCircleClock/TwelveOClockArrow",
          "SamplingGuides/GuideCircleClock/ThreeOClockArrow",
          "SamplingGuides/GuideCircleTripoint/GuidePie1",
          "SamplingGuides/GuideCircleTripoint/GuidePie2",
          "SamplingGuides/GreenLinesFirstBolt",
          "SamplingGuides/_XpressGuides",
          "SamplingGuides/_3oClockGuideArrow",
          "Motor/GhostUnits/GhostM",
          "Motor/GuideStick1/Stick",
          "Motor/GuideStick2/Stick",
          "Flange/DimensionArrows/S2MArrow",
          "Flange/DimensionArrows/C2MArrow",
          "Flange/DimensionArrows/DiameterArrow",
          "Flange/DimensionArrows/BoltsAmount"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        // Made anew for each scene and before the load, so that it holds the lines of this load
        // and none from the scene before.
        LogCapture cap;
        std::unique_ptr<Node> root = SceneLoader::load(c.scene);
        ASSERT_NE(root, nullptr);
        // The loader logs an unknown key and carries on, so a non-null root alone would not show a
        // misspelt key in a packaged scene. The empty log does.
        EXPECT_TRUE(cap.lines().isEmpty()) << cap.lines().join('\n').toStdString();
        EXPECT_EQ(root->name(), c.scene);
        for (const QString& path : common + c.extra)
            EXPECT_NE(root->find(path), nullptr) << path.toStdString();

        Node* camNode = at(*root, "MainCameraAnchor/MainCamera");
        // Fatal, because the camera is dereferenced in the framing loop below.
        ASSERT_NE(camNode->camera(), nullptr);
        ASSERT_NE(at(*root, "KeyLight")->light(), nullptr);
        EXPECT_EQ(at(*root, "KeyLight")->light()->kind, Light::Kind::Directional);
        ASSERT_NE(at(*root, "MainCameraAnchor/MainCamera/FillLight")->light(), nullptr);

        // The camera looks at the machines from the front, above and to one side.
        Node* s = root->findInDescendants(u"SensorS");
        // Looked up by bare name, where find() is given the path. The position still comes out in
        // scene coordinates, so the two units can be compared although they have different
        // parents.
        Node* m = root->findInDescendants(u"SensorM");
        const QVector3D middle = (s->position() + m->position()) / 2;
        const QVector3D toMiddle = (middle - camNode->position()).normalized();
        // Both vectors have length 1, so the dot product is the cosine of the angle between them.
        // 0.97 allows the view to pass about 14 degrees beside the middle of the units.
        EXPECT_GT(QVector3D::dotProduct(camNode->forward(), toMiddle), 0.97f);
        // The front is the +z side.
        EXPECT_GT(camNode->position().z(), 10);
        EXPECT_GT(camNode->position().y(), middle.y());
        // Every part but the floor is wholly in the picture; hidden parts (the guides'
        // set-ups, shown only while their pictures are taken) are not drawn.
        std::vector<Node*> stack{root.get()};
        // A depth-first walk with its own stack; the order of the visits does not matter to the
        // checks.
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            // Leaving before the children are pushed drops the whole subtree, so an active node
            // below an inactive one is not checked either.
            if (!n->active())
                continue;
            // Pushed before the mesh test below, so that a node that only groups others still has
            // its children visited, and so has the floor.
            stack.insert(stack.end(), n->childNodes().begin(), n->childNodes().end());
            if (!n->mesh() || n->name() == "Floor")
                continue;
            // The three bits of corner choose the signs of x, y and z. Corner 5, binary 101, is
            // (+x, -y, +z); 0 to 7 give the eight corners of the box around the mesh.
            for (int corner = 0; corner < 8; ++corner) {
                const QVector3D half = n->mesh()->size / 2;
                const QVector3D local((corner & 1 ? 1 : -1) * half.x(),
                                      (corner & 2 ? 1 : -1) * half.y(),
                                      (corner & 4 ? 1 : -1) * half.z());
                // The corner goes from the node's own space to the scene, then into the camera's
                // space, then through the projection. map() divides by w, so a point inside the
                // picture has x and y between -1 and 1. Depth is not checked.
                const QVector3D onScreen = camNode->camera()->projectionMatrix().map(
                    camNode->inverseTransformPoint(n->transformPoint(local)));
                EXPECT_LT(std::abs(onScreen.x()), 1.0f) << n->path().toStdString();
                EXPECT_LT(std::abs(onScreen.y()), 1.0f) << n->path().toStdString();
            }
        }

        // The units face each other across the coupling: each laser window
        // lies on the side towards the other unit.
        for (auto [unit, other] : {std::pair{s, m}, std::pair{m, s}}) {
            // Fatal, since the material is read after the loop without another test.
            ASSERT_NE(unit->mesh(), nullptr);
            ASSERT_NE(unit->material(), nullptr);
            const QVector3D window = unit->find(u"Window")->position();
            // Comparing two distances instead of one coordinate lets the same check serve the
            // scene with its shafts along x and the one with its shafts along y.
            EXPECT_LT((window - other->position()).length(),
                      (unit->position() - other->position()).length());
        }
        // The two units must differ in colour.
        EXPECT_NE(s->material()->color, m->material()->color);
    }
}

// Each stationary machine type stands on its own feet, and its two foot distance arrows
// (front and turned side) run from foot to foot: the outer to the inner stationary feet,
// and those to the motor's front feet. Only the scene's default type shows.
TEST(SceneLoader, EveryStationaryMachineTypeHasItsFootArrowsAtItsFeet) {
    std::unique_ptr<Node> root = SceneLoader::load("vy_zev");
    ASSERT_NE(root, nullptr);
    // These properties hold lists of node paths with one entry for each machine type, in the same
    // order as the machines list below. The index type ties them together, so reordering one list
    // means reordering them all.
    const QVariantMap arrows = at(*root, "DimensionArrows")->properties();
    const QVariantList machines =
        at(*root, "Pump/Machines")->properties().value("machines").toList();
    // Fixing the number also keeps the loop below from passing without a single check when the
    // property is missing and the list comes out empty.
    ASSERT_EQ(machines.size(), 8);
    // An index into the machines list. A missing value would read as 0, the first type.
    const int defaultMachine = arrows.value("defaultMachine").toInt();
    // F1 stands for the motor's front feet; only its place along x, the direction of the train, is
    // used.
    const float motorFeet = at(*root, "Motor/Feet/F1")->position().x();
    // Where an arrow's two ends lie along the train.
    const auto ends = [&](const QVariant& path) {
        Node* a = root->find(path.toString());
        EXPECT_NE(a, nullptr) << path.toString().toStdString();
        // NAN is near nothing, so the EXPECT_NEAR checks on the ends of a missing arrow fail as
        // well, while the loop goes on to the other types.
        if (!a)
            return std::pair<float, float>{NAN, NAN};
        // The length is in the arrow's own units along its local x axis. transformPoint below then
        // applies the arrow's turn and scale, and those of its parents.
        const float length = a->properties().value("arrow").toMap().value("Length").toFloat();
        const float x0 = a->position().x();
        const float x1 = a->transformPoint({length, 0, 0}).x();
        // An arrow may point either way along the train, so its ends are sorted. One at x = 5 with
        // length 2 that points towards -x gives 3 and 5.
        return std::pair{std::min(x0, x1), std::max(x0, x1)};
    };
    for (int type = 0; type < machines.size(); ++type) {
        SCOPED_TRACE(type);
        // The list holds full paths from the root, while the feet below are looked up from the
        // machine found here.
        Node* machine = root->find(machines[type].toString());
        ASSERT_NE(machine, nullptr);
        // Exactly the default type is active. The others are measured all the same, since a hidden
        // node still has its position.
        EXPECT_EQ(machine->active(), type == defaultMachine);
        const float inner = at(*machine, "Feet/F1")->position().x();
        const float outer = at(*machine, "Feet/F3")->position().x();
        // The stationary machine lies on the -x side of the motor, so its outer feet have the
        // smaller x. The comparisons with the sorted ends below rely on this order: outer, inner,
        // motor.
        EXPECT_LT(outer, inner);
        // The suffix picks the set of arrows: it is added to the property names and to the name of
        // the configuration group.
        for (const char* side : {"", "Flipped"}) {
            SCOPED_TRACE(side);
            // value(type) gives an invalid variant when the list is too short, where indexing
            // would run past its end.
            const auto [s0, s1] =
                ends(arrows.value(QString("FS2FSArrowVariants") + side).toList().value(type));
            EXPECT_NEAR(s0, outer, 1e-3);
            EXPECT_NEAR(s1, inner, 1e-3);
            const auto [f0, f1] =
                ends(arrows.value(QString("FS2FArrowVariants") + side).toList().value(type));
            // This arrow starts at the same inner feet where the one above ends, so the two meet
            // without a gap.
            EXPECT_NEAR(f0, inner, 1e-3);
            EXPECT_NEAR(f1, motorFeet, 1e-3);
            // The configuration screen's copies, of which the type selector shows one.
            const QString group = QString("ConfigDistArrows%1/Types/%2")
                                      .arg(side, machines[type].toString().section(u'/', -1));
            EXPECT_EQ(at(*root, group.toUtf8().constData())->active(), type == defaultMachine);
            // These arrows are named by path instead of through a property list, but are measured
            // by the same lambda and held to the same feet.
            const auto [cs0, cs1] = ends(group + "/FS2FS");
            EXPECT_NEAR(cs0, outer, 1e-3);
            EXPECT_NEAR(cs1, inner, 1e-3);
            const auto [cf0, cf1] = ends(group + "/FS2F");
            EXPECT_NEAR(cf0, inner, 1e-3);
            EXPECT_NEAR(cf1, motorFeet, 1e-3);
        }
    }
}

// While the coupling diameter is typed the camera goes from where the configuration
// screen's camera stands (normal and turned) towards the coupling.
TEST(SceneLoader, TheDiameterEntrysCameraPathsLeaveFromTheConfigurationsCamera) {
    std::unique_ptr<Node> root = SceneLoader::load("vy_zev");
    ASSERT_NE(root, nullptr);
    const QVariantMap paths = at(*root, "PerDistance")->properties();
    // The turned camera has no node of its own in this test: its place is the last point of the
    // path that the flip's transition follows. A key missing anywhere along this chain ends in an
    // empty list.
    const QVariantList flip = at(*root, "Flips/FlipConfiguration")
                                  ->properties()
                                  .value("transition")
                                  .toMap()
                                  .value("path")
                                  .toList();
    // Fatal, because last() below must not be called on an empty list.
    ASSERT_FALSE(flip.isEmpty());
    // Anything but a list of three becomes NAN. Every comparison with NAN is false, so a malformed
    // point fails the checks below instead of passing as the origin.
    const auto point = [](const QVariant& v) {
        const QVariantList xyz = v.toList();
        return xyz.size() == 3 ? QVector3D(xyz[0].toFloat(), xyz[1].toFloat(), xyz[2].toFloat())
                               : QVector3D(NAN, NAN, NAN);
    };
    const QVector3D coupling = at(*root, "PerDistance/CouplingTarget")->position();
    struct Case {
        const char* path;
        QVector3D from;
    };
    // The normal spline must begin at the node ConfigTargets/Main, the flipped one where the flip
    // ends. Moving either place without its spline would make the camera jump when the entry
    // starts.
    for (const Case& c : {Case{"CameraSpline", at(*root, "ConfigTargets/Main")->position()},
                          Case{"CameraSplineFlipped", point(flip.last())}}) {
        SCOPED_TRACE(c.path);
        const QVariantList spline = paths.value(c.path).toList();
        // With two points or more, the first and the last are different entries of the list.
        ASSERT_GE(spline.size(), 2);
        EXPECT_LT((point(spline.first()) - c.from).length(), 1e-3f);
        // The path need not reach the coupling, only end at less than two thirds of the starting
        // distance: from 9 units away it must come closer than 6.
        EXPECT_LT((point(spline.last()) - coupling).length(), (c.from - coupling).length() / 1.5);
    }
}

// The axis of each Case has length 1 and points from the pump to the motor: along x for vy_zev, up
// along y for vy_diz.
TEST(SceneLoader, PackagedScenesPutTheShaftsOnOneAxis) {
    struct Case {
        const char* scene;
        QVector3D axis;
    };
    for (const Case& c : {Case{"vy_zev", {1, 0, 0}}, Case{"vy_diz", {0, 1, 0}}}) {
        SCOPED_TRACE(c.scene);
        std::unique_ptr<Node> root = SceneLoader::load(c.scene);
        ASSERT_NE(root, nullptr);
        const QVector3D pump = at(*root, "Pump/Shaft")->position();
        const QVector3D motor = at(*root, "Motor/Shaft")->position();
        const QVector3D between = motor - pump;
        // With an axis of length 1, the cross product is as long as the motor shaft's distance
        // from the axis through the pump shaft. An offset of (3, 0.5, 0) against (1, 0, 0) gives
        // 0.5.
        EXPECT_NEAR(QVector3D::crossProduct(between, c.axis).length(), 0.0f, 1e-4f);
        // This also rules out two shafts at the same point, for which the cross product is zero
        // too.
        EXPECT_GT(QVector3D::dotProduct(between, c.axis), 0);  // motor on the + side
        for (const char* rod : {"Pump/Shaft/Rod", "Motor/Shaft/Rod"}) {
            // Each rod is a cylinder whose own axis lies along the shaft axis.
            Node* n = at(*root, rod);
            ASSERT_NE(n->mesh(), nullptr);
            EXPECT_EQ(n->mesh()->primitive, Mesh::Primitive::Cylinder);
            // up() is the rod's local y axis as seen in the scene, which is the axis of a
            // cylinder. The absolute value accepts a rod modelled either way up.
            EXPECT_NEAR(std::abs(QVector3D::dotProduct(n->up(), c.axis)), 1.0f, 1e-4f) << rod;
        }
    }
}

// Turns the shaft and the ghosts by hand through several angles and compares where their children
// end up, so the scene's offsets and the angle rules are checked together.
TEST(SceneLoader, TheVerticalUnitModelItsGhostsAndSticksTurnAboutTheShaft) {
    std::unique_ptr<Node> root = SceneLoader::load(QStringLiteral("vy_diz"));
    ASSERT_NE(root, nullptr);
    Node* shaft = at(*root, "Motor/Shaft");
    Node* unit = at(*root, "Motor/Shaft/SensorM");
    Node* ghosts = at(*root, "Motor/GhostUnits");
    Node* ghost = at(*root, "Motor/GhostUnits/GhostM");
    // The unit model rests at (0, t + 180, 90) for t = -90, the unit in front.
    const auto orientation = [](float t) { return QQuaternion::fromEulerAngles(0, t + 180, 90); };
    // A quaternion and its negative are the same rotation, so a dot product of -1 matches as well
    // as 1.
    const float dot = QQuaternion::dotProduct(shaft->localRotation(), orientation(-90));
    EXPECT_NEAR(std::abs(dot), 1.0f, 1e-5f);
    EXPECT_NEAR(unit->position().z(), 1.7f, 1e-4f);
    // Can be read once, because turning the shaft about its own origin does not move that origin.
    const QVector3D axis = shaft->position();
    // The direction from the shaft's axis to the node as seen from above: the height is dropped
    // and the length made 1, so nodes at different heights and radii can be compared.
    const auto radial = [axis](const Node* n) {
        QVector3D d = n->position() - axis;
        d.setY(0);
        return d.normalized();
    };
    // Taken in the rest position, before the first turn, as the height to keep at every angle
    // below.
    const float height = unit->position().y();
    // The guides' clock positions: the unit model at t stands at t + 90, the ghosts at
    // p stand at p.
    const QVector3D guides = at(*root, "SamplingGuides")->position();
    // The same measure as radial, but from the centre of the guides, so a cake and a unit match
    // when they lie in the same direction from their own centres.
    const auto clock = [&](const char* cake) {
        QVector3D d = at(*root, cake)->position() - guides;
        d.setY(0);
        return d.normalized();
    };
    // The unit at t = -180 stands at clock position -90, which is 9 o'clock; t = -90 gives 0, 12
    // o'clock; t = 0 gives 90, 3 o'clock.
    for (const auto& [t, cake] :
         {std::pair{-180.0f, "SamplingGuides/GuideCircleClock/GreenCake9oClock"},
          {-90.0f, "SamplingGuides/GuideCircleClock/GreenCake12oClock"},
          {0.0f, "SamplingGuides/GuideCircleClock/GreenCake3oClock"}}) {
        shaft->setLocalRotation(orientation(t));
        // The ghosts' parent is turned by the clock position itself, so it gets t + 90 where the
        // shaft gets t. The ghost's own place below its parent makes up for the quarter turn.
        ghosts->setLocalRotation(orientation(t + 90));
        EXPECT_NEAR((radial(unit) - clock(cake)).length(), 0.0f, 1e-4f) << cake;
        EXPECT_NEAR((radial(ghost) - clock(cake)).length(), 0.0f, 1e-4f) << cake;
    }
    // -40 is no quarter turn, and 90 and 180 go beyond the three cakes, so a placement that is
    // right only at the clock positions would show.
    for (float t : {-90.0f, -40.0f, 0.0f, 90.0f, 180.0f}) {
        SCOPED_TRACE(t);
        shaft->setLocalRotation(orientation(t));
        ghosts->setLocalRotation(orientation(t + 90));
        // Round the shaft at one height and radius, its post (local -y) towards the shaft,
        // the ghost in its place.
        EXPECT_NEAR(unit->position().y(), height, 1e-4f);
        // Measured from the point on the axis at the unit's own height, so this is the radius
        // alone. 1.7 is the same distance as in the rest position above.
        EXPECT_NEAR((unit->position() - QVector3D(axis.x(), height, axis.z())).length(), 1.7f,
                    1e-4f);
        EXPECT_NEAR((unit->up() - radial(unit)).length(), 0.0f, 1e-4f);
        EXPECT_NEAR((ghost->position() - unit->position()).length(), 0.0f, 1e-4f);
        // Turning about the shaft must leave the rod upright. There is no absolute value here, so
        // a rod turned upside down fails.
        EXPECT_NEAR(at(*root, "Motor/Shaft/Rod")->up().y(), 1.0f, 1e-4f);
        // A stick turned to (0, r, 90) marks where the unit model stood at t = r - 90.
        for (const char* path : {"Motor/GuideStick1", "Motor/GuideStick2"}) {
            // With r = t + 90 the stick belongs to the unit at r - 90 = t: at t = -40 it is turned
            // to 50.
            at(*root, path)->setLocalEulerAngles({0, t + 90, 90});
            // The joined QByteArray lives until the end of the full expression, so the pointer
            // from constData() is valid throughout the call of at().
            const Node* stick = at(*root, (QByteArray(path) + "/Stick").constData());
            EXPECT_NEAR((radial(stick) - radial(unit)).length(), 0.0f, 1e-4f) << path;
        }
    }
}

// A scene that cannot be used as a whole gives a null root, in contrast to a single bad node,
// which the next test covers.
TEST(SceneLoader, MissingOrMalformedScenesGiveNothingAndALogLine) {
    struct Case {
        const char* name;
        QByteArray json;  // empty: load the packaged scene of that name
        // The whole line expected, or null where only its start is compared because the offset and
        // the words after it are left open.
        const char* log;
    };
    // The first two go through load(): a name that climbs out with ".." is answered just like an
    // unknown one. The rest are cut-off JSON, a list at the top, a missing nodes key and templates
    // of the wrong kind.
    const Case cases[] = {
        {"nope", {}, "Scene \"nope\": not found"},
        {"../Build/Configuration", {}, "Scene \"../Build/Configuration\": not found"},
        {"broken", "{\"nodes\": [", nullptr},
        {"array", "[]",
         "Scene \"array\": expected an object with a \"nodes\" list and optional "
         "\"templates\" object"},
        {"nonodes", "{\"node\": []}",
         "Scene \"nonodes\": expected an object with a \"nodes\" list and optional "
         "\"templates\" object"},
        {"badtemplates", "{\"nodes\": [], \"templates\": []}",
         "Scene \"badtemplates\": expected an object with a \"nodes\" list and optional "
         "\"templates\" object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture cap;
        auto root =
            c.json.isEmpty() ? SceneLoader::load(c.name) : SceneLoader::fromJson(c.json, c.name);
        EXPECT_EQ(root, nullptr);
        // One failure gives one line. Fatal, because first() below needs a line to read.
        ASSERT_EQ(cap.lines().size(), 1);
        if (c.log)
            EXPECT_EQ(cap.lines().first(), c.log);
        else
            EXPECT_TRUE(cap.lines().first().startsWith("Scene \"broken\": bad JSON at offset "))
                << cap.lines().first().toStdString();
    }
}

TEST(SceneLoader, ABadNodeIsSkippedWithItsChildrenAndTheRestLoads) {
    struct Case {
        const char* node;
        // How the log names the node: by its path, or by its index in the list, counted from 0,
        // when it has no usable name. Before is #0, so the bad node is #1.
        const char* where;
        const char* problem;
    };
    // One wrong value for each case, so that each message can be tied to its key. Keys inside a
    // component are reported with a dot, as in mesh.shape.
    const Case cases[] = {
        {R"("x")", "#1", "not an object"},
        {R"({"position": [0, 0, 0]})", "#1", "has no name"},
        {R"({"name": 5})", "#1", "\"name\" must be a string"},
        {R"({"name": "Bad", "position": [1, 2]})", "Bad", "\"position\" must be 3 numbers"},
        {R"({"name": "Bad", "rotation": [1, "2", 3]})", "Bad", "\"rotation\" must be 3 numbers"},
        {R"({"name": "Bad", "scale": "big"})", "Bad", "\"scale\" must be a number or 3 numbers"},
        {R"({"name": "Bad", "active": 1})", "Bad", "\"active\" must be true or false"},
        {R"({"name": "Bad", "mesh": {"shape": "Pyramid"}})", "Bad",
         "\"mesh.shape\" must be one of the listed names"},
        {R"({"name": "Bad", "mesh": [1]})", "Bad", "\"mesh\" must be an object"},
        {R"({"name": "Bad", "material": {"color": "#12"}})", "Bad",
         "\"material.color\" must be a colour"},
        {R"({"name": "Bad", "material": {"floats": {"_Alpha": "half"}}})", "Bad",
         "\"material.floats\" must be an object of valid values"},
        {R"({"name": "Bad", "camera": {"fieldOfView": "wide"}})", "Bad",
         "\"camera.fieldOfView\" must be a number"},
        {R"({"name": "Bad", "line": {"points": [[0, 0, 0], [1, 0]]}})", "Bad",
         "\"line.points\" must be a list of points of 3 numbers"},
        {R"({"name": "Bad", "light": {"kind": "Spot"}})", "Bad",
         "\"light.kind\" must be one of the listed names"},
        {R"({"name": "Bad", "properties": 3})", "Bad", "\"properties\" must be an object"},
        {R"({"name": "Bad", "children": {}})", "Bad", "\"children\" must be a list"},
        {R"({"name": "Bad", "template": "Nothing"})", "Bad", "unknown template \"Nothing\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.node);
        // The bad node sits between two good ones, which shows that reading goes on after it.
        // After has a bad child of its own, so every case also checks a skip one level down,
        // reported as After/Bad.
        const QByteArray json =
            QByteArray(R"({"nodes": [{"name": "Before"}, )") + c.node +
            R"(, {"name": "After", "children": [{"name": "Bad", "position": "x"}, {"name": "Kid"}]}]})";
        LogCapture cap;
        std::unique_ptr<Node> root = SceneLoader::fromJson(json, "test");
        ASSERT_NE(root, nullptr);
        // The whole list is compared: one line for each bad node, in the order of the document,
        // and nothing else.
        EXPECT_EQ(cap.lines(),
                  QStringList({QStringLiteral("Scene \"test\": node \"%1\": %2; node skipped")
                                   .arg(QLatin1String(c.where), QLatin1String(c.problem)),
                               "Scene \"test\": node \"After/Bad\": \"position\" must be 3 "
                               "numbers; node skipped"}));
        // The skipped node leaves no empty place behind: After moves up to index 1. Fatal, because
        // the children are then taken by index.
        ASSERT_EQ(root->childCount(), 2);
        EXPECT_EQ(root->child(0)->name(), "Before");
        EXPECT_EQ(root->child(1)->name(), "After");
        EXPECT_NE(root->find(u"After/Kid"), nullptr);
        // A bad child costs only itself: After stays, with Kid as its one child.
        EXPECT_EQ(root->find(u"After")->childCount(), 1);
    }
}

TEST(SceneLoader, ReadsTransformsComponentsAndProperties) {
    LogCapture cap;
    // Unknown keys are planted at three levels: extra at the top, tpyo in a node and shine inside
    // a material. The key about is accepted at the top without a log line.
    std::unique_ptr<Node> root = SceneLoader::fromJson(R"({
        "about": "test scene", "extra": 1,
        "nodes": [{
            "name": "Holder", "position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2,
            "active": false, "tpyo": 1,
            "properties": {"role": "S", "limits": [1, 2]},
            "children": [{
                "name": "Part", "position": [1, 0, 0], "scale": [1, 2, 3],
                "mesh": {"shape": "Cylinder", "size": [1, 4, 1]},
                "material": {"color": "#80ff0000", "alpha": 0.5, "floats": {"_Alpha": 0.25},
                             "colors": {"_Emission": "orange"}, "shine": 1},
                "camera": {"fieldOfView": 25, "near": 1, "far": 90, "aspect": 2, "enabled": false},
                "line": {"points": [[0, 0, 0], [0, 1, 0]], "worldSpace": true, "width": 0.2,
                         "startWidth": 0, "endWidth": 1, "color": "yellow"},
                "light": {"kind": "Point", "color": "#ffffff", "brightness": 2, "enabled": false}
            }, {
                "name": "Eye", "position": [0, 5, 0], "lookAt": [10, 0, 10]
            }]
        }]})",
                                                       "test");
    ASSERT_NE(root, nullptr);
    // An unknown key is reported and ignored, while a known key with a bad value costs the whole
    // node. The line gives the node's path and, inside a component, the dotted key.
    EXPECT_EQ(cap.lines(),
              QStringList({"Scene \"test\": unknown key \"extra\" ignored",
                           "Scene \"test\": node \"Holder\": unknown key \"tpyo\" ignored",
                           "Scene \"test\": node \"Holder/Part\": unknown key "
                           "\"material.shine\" ignored"}));

    Node* holder = at(*root, "Holder");
    EXPECT_FALSE(holder->active());
    // A single number for scale is used for all three axes.
    EXPECT_EQ(holder->localScale(), QVector3D(2, 2, 2));
    EXPECT_EQ(holder->properties().value("role"), "S");
    EXPECT_EQ(holder->properties().value("limits").toList().size(), 2);

    Node* part = at(*root, "Holder/Part");
    // The local (1, 0, 0) is scaled by 2 to (2, 0, 0), turned by 90 degrees about y to (0, 0, -2),
    // then moved by (10, 0, 0) to (10, 0, -2).
    EXPECT_NEAR((part->position() - QVector3D(10, 0, -2)).length(), 0, 1e-4);
    EXPECT_EQ(part->localScale(), QVector3D(1, 2, 3));
    // Fatal, since all five components are dereferenced below.
    ASSERT_TRUE(part->mesh() && part->material() && part->camera() && part->line() &&
                part->light());
    EXPECT_EQ(part->mesh()->primitive, Mesh::Primitive::Cylinder);
    EXPECT_EQ(part->mesh()->size, QVector3D(1, 4, 1));
    // Eight hex digits are read with alpha first: 80 is an alpha of 128, ff the red. The separate
    // alpha key has its own field and does not change this colour.
    EXPECT_EQ(part->material()->color, QColor(255, 0, 0, 128));
    EXPECT_EQ(part->material()->alpha, 0.5f);
    EXPECT_EQ(part->material()->floatValue("_Alpha"), 0.25f);
    EXPECT_EQ(part->material()->colorValue("_Emission"), QColor("orange"));
    EXPECT_EQ(part->camera()->fieldOfView, 25);
    EXPECT_EQ(part->camera()->nearPlane, 1);
    EXPECT_EQ(part->camera()->farPlane, 90);
    EXPECT_EQ(part->camera()->aspect, 2);
    EXPECT_FALSE(part->camera()->enabled);
    // The inner parentheses keep the preprocessor from splitting the braced list at its commas
    // into several macro arguments.
    EXPECT_EQ(part->line()->points, (QVector<QVector3D>{{0, 0, 0}, {0, 1, 0}}));
    EXPECT_TRUE(part->line()->worldSpace);
    EXPECT_EQ(part->line()->width, 0.2f);
    EXPECT_EQ(part->line()->startWidth, 0.0f);
    EXPECT_EQ(part->line()->color, QColor(Qt::yellow));
    EXPECT_EQ(part->light()->kind, Light::Kind::Point);
    EXPECT_EQ(part->light()->brightness, 2.0f);
    EXPECT_FALSE(part->light()->enabled);

    // The turn towards a world point is made with the parents in place.
    Node* eye = at(*root, "Holder/Eye");
    // The eye's local (0, 5, 0) becomes (10, 10, 0) in the scene, so the way to the target is (0,
    // -10, 10) before normalizing. A target taken in the parent's space would give another
    // direction.
    const QVector3D toTarget = (QVector3D(10, 0, 10) - eye->position()).normalized();
    EXPECT_NEAR(QVector3D::dotProduct(eye->forward(), toTarget), 1.0f, 1e-4f);
    // The forward direction says nothing about roll, so an eye hanging upside down would pass the
    // check above and fail this one.
    EXPECT_GT(eye->up().y(), 0);
}

TEST(SceneLoader, TemplatesAreCopiedAndOverridden) {
    LogCapture cap;
    // Foot is a full template, BigFoot builds on it and changes one key, and Loop names itself as
    // its template. The nodes then use each of them once.
    std::unique_ptr<Node> root = SceneLoader::fromJson(R"({
        "templates": {
            "Foot": {"name": "Foot", "position": [1, 1, 1], "rotation": [0, 90, 0],
                     "mesh": {"shape": "Cube", "size": [2, 1, 2]},
                     "material": {"color": "#101010", "floats": {"_A": 1, "_B": 2}},
                     "properties": {"kind": "foot", "size": "s"},
                     "children": [{"name": "Bolt"}]},
            "BigFoot": {"template": "Foot", "scale": 3},
            "Loop": {"name": "L", "template": "Loop"}
        },
        "nodes": [
            {"template": "Foot"},
            {"name": "F2", "template": "BigFoot", "position": [5, 0, 0],
             "material": {"floats": {"_B": 5}}, "properties": {"size": "l"},
             "children": [{"name": "Pad"}]},
            {"name": "Looped", "template": "Loop"}
        ]})",
                                                       "test");
    ASSERT_NE(root, nullptr);
    // The loop is reported once for the template itself and once for the node that uses it. That
    // node is skipped, the other two load.
    EXPECT_EQ(cap.lines(),
              QStringList({"Scene \"test\": node \"template Loop\": template \"Loop\" uses "
                           "itself; node skipped",
                           "Scene \"test\": node \"Looped\": template \"Loop\" is broken; node "
                           "skipped"}));
    ASSERT_EQ(root->childCount(), 2);

    // The first node gives no name, so it takes the one in the template.
    Node* plain = at(*root, "Foot");
    EXPECT_EQ(plain->localPosition(), QVector3D(1, 1, 1));
    EXPECT_NE(plain->find(u"Bolt"), nullptr);

    Node* f2 = at(*root, "F2");
    EXPECT_EQ(f2->localPosition(), QVector3D(5, 0, 0));
    EXPECT_NEAR(f2->localEulerAngles().y(), 90, 1e-3);  // kept from the template
    // The scale comes from BigFoot, while the turn and the mesh come from Foot behind it, so
    // values pass through two levels.
    EXPECT_EQ(f2->localScale(), QVector3D(3, 3, 3));
    ASSERT_NE(f2->mesh(), nullptr);
    EXPECT_EQ(f2->mesh()->size, QVector3D(2, 1, 2));
    EXPECT_EQ(f2->material()->color, QColor("#101010"));
    // The floats are merged key by key: _A keeps the template's 1 while _B takes the node's 5. The
    // colour, which the node does not mention, stays too.
    EXPECT_EQ(f2->material()->floatValue("_A"), 1.0f);
    EXPECT_EQ(f2->material()->floatValue("_B"), 5.0f);
    // Properties are merged in the same way: kind stays, size is replaced.
    EXPECT_EQ(f2->properties().value("kind"), "foot");
    EXPECT_EQ(f2->properties().value("size"), "l");
    // The node's own children are added after the template's and do not replace them.
    ASSERT_EQ(f2->childCount(), 2);
    EXPECT_EQ(f2->child(0)->name(), "Bolt");
    EXPECT_EQ(f2->child(1)->name(), "Pad");

    // Instances are separate objects.
    f2->find(u"Bolt")->setName("Changed");
    // Had both nodes shared one Bolt, the new name would show here too and the lookup would give
    // null.
    EXPECT_NE(plain->find(u"Bolt"), nullptr);
}
