#pragma once

// A host's controls are listed once, in creation order, as an inventory macro
// X(name, Class). From it come the host's enum of controls and one typed accessor
// per control, and a compile-time check that the host's control table names the
// same controls in the same order with the kind each class is made as.

#include "platform/control_host.h"
#include "platform/controls.h"

#include <array>
#include <string_view>
#include <type_traits>

namespace ostrik {

// What a row must say for a control made as class T: its kind and, for an
// embedded container, the factory of that container.
struct ClassShape
{
    ControlKind kind;
    ContainerFactory container = nullptr;
};

template<class T>
constexpr ClassShape shapeOf()
{
    if constexpr (requires { T::kKind; })
        return {T::kKind};
    else {
        static_assert(std::is_base_of_v<ControlHost, T>, "not a control class");
        return {ControlKind::Container, &makeContainer<T>};
    }
}

template<std::size_t N, std::size_t M>
constexpr bool followsInventory(const std::array<ControlRow, N> &table,
                                const std::array<std::string_view, M> &names,
                                const std::array<ClassShape, M> &shapes)
{
    if (N != M)
        return false;
    for (std::size_t i = 0; i < N; ++i)
        if (table[i].name != names[i] || table[i].kind != shapes[i].kind
            || table[i].container != shapes[i].container)
            return false;
    return true;
}

} // namespace ostrik

#define OSTRIK_CONTROL_ENUMERATOR(name, Class) name,
#define OSTRIK_CONTROL_ACCESSOR(name, Class)                      \
    Class *name() const                                           \
    {                                                             \
        return controlAt<Class>(static_cast<int>(Control::name)); \
    }
#define OSTRIK_CONTROL_NAME(name, Class) std::string_view(#name),
#define OSTRIK_CONTROL_SHAPE(name, Class) ::ostrik::shapeOf<Class>(),

// Inside a host's class: the public enum `Control` of its controls and one
// accessor per control, named after it.
#define OSTRIK_DECLARE_CONTROLS(INVENTORY)                                   \
public:                                                                      \
    enum class Control : int { INVENTORY(OSTRIK_CONTROL_ENUMERATOR) Count }; \
    INVENTORY(OSTRIK_CONTROL_ACCESSOR)

// Fails the build unless `table` follows the inventory.
#define OSTRIK_CHECK_INVENTORY(table, INVENTORY)                                                \
    static_assert(::ostrik::followsInventory(table, std::array{INVENTORY(OSTRIK_CONTROL_NAME)}, \
                                             std::array{INVENTORY(OSTRIK_CONTROL_SHAPE)}),      \
                  "the control table does not follow its inventory")
