/*
 * Walks the node tree once and builds a helper for each property key it recognises; one node may
 * carry several. The helpers are created without a QObject parent, so the unique_ptr members are
 * their only owners and they end with this object. Nodes or keys added later are not picked up.
 */
#include "view/utilities/SceneUtilities.h"

#include "platform/Node.h"
#include "view/SceneObjects.h"
#include "view/utilities/Billboard.h"
#include "view/utilities/LightController1.h"
#include "view/utilities/SkyboxAdjuster.h"

SceneUtilities::SceneUtilities(platform::Node* root, platform::Node* mainCamera) {
    if (!root)
        return;
    // findChildren() searches all descendants but leaves out root itself, so root is put in first.
    std::vector<platform::Node*> nodes{root};
    for (platform::Node* node : root->findChildren<platform::Node*>())
        nodes.push_back(node);
    for (platform::Node* node : nodes) {
        const QVariantMap& p = node->properties();
        if (p.contains(QStringLiteral("billboard"))) {
            const QString target = p.value(QStringLiteral("billboard"))
                                       .toMap()
                                       .value(QStringLiteral("target"))
                                       .toString();
            billboards_.push_back(std::make_unique<Billboard>(
                node, target.isEmpty() ? nullptr : SceneObjects::Resolve(root, target)));
        }
        if (p.contains(QStringLiteral("lightController"))) {
            const float offset = p.value(QStringLiteral("lightController"))
                                     .toMap()
                                     .value(QStringLiteral("yRotationOffset"), 0.0)
                                     .toFloat();
            lights_.push_back(std::make_unique<LightController1>(node, mainCamera, offset));
        }
        // There is one main camera, so the first node with a true value makes the adjuster and
        // later ones are ignored.
        if (p.value(QStringLiteral("skyboxAdjuster")).toBool() && !skybox_)
            skybox_ = std::make_unique<SkyboxAdjuster>(mainCamera);
    }
}

// Defined here because the header only forward-declares the helper types, and unique_ptr needs
// them complete to delete them.
SceneUtilities::~SceneUtilities() = default;

Billboard* SceneUtilities::BillboardOf(const platform::Node* object) const {
    // A billboard whose node is gone reports a null object; without the check on object, a null
    // argument would match it.
    for (const auto& billboard : billboards_)
        if (object && billboard->object() == object)
            return billboard.get();
    return nullptr;
}
