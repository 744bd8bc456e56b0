#pragma once

#include <QString>
#include <algorithm>
#include <concepts>
#include <cstddef>

// What the shim-box and error-box lookups need of a scene node: a child lookup by relative
// path that gives null when absent (platform::Node::find), and showing/hiding.
template <class N>
concept SceneNode = requires(N* n, const QString& path) {
    { n->find(path) } -> std::convertible_to<N*>;
    n->setActive(true);
};

namespace SceneNodeLookup {

// A child path as a template argument.
template <std::size_t L>
struct ChildPath {
    constexpr ChildPath(const char (&s)[L]) { std::copy_n(s, L, text); }
    char text[L];
};

// The lookup of one child (or child path) of a node: null when absent or for a null node.
template <ChildPath Path>
struct Child {
    template <SceneNode N>
    N* operator()(N* node) const {
        return node ? static_cast<N*>(node->find(QLatin1String(Path.text))) : nullptr;
    }
};

// The first child found of the given names, in order.
template <ChildPath... Paths>
struct FirstChild {
    template <SceneNode N>
    N* operator()(N* node) const {
        N* found = nullptr;
        ((found = found ? found : Child<Paths>{}(node)), ...);
        return found;
    }
};

}  // namespace SceneNodeLookup
