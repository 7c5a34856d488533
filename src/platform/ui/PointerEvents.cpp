/*
 * Keeps one table of member pointers, indexed by kind, behind the described fields, the lookup,
 * the clearing and the test for listeners. A kind and its event must therefore stand at the same
 * place in enum and table.
 */
#include "platform/ui/PointerEvents.h"

#include <algorithm>
#include <array>

#include "platform/scene/Description.h"

namespace {

// In the order of PointerKind.
constexpr std::array Entries{&PointerEvents::onEnter, &PointerEvents::onExit,    &PointerEvents::onDown,
                             &PointerEvents::onUp,    &PointerEvents::onClick,   &PointerEvents::onBeginDrag,
                             &PointerEvents::onDrag,  &PointerEvents::onEndDrag, &PointerEvents::onScroll,
                             &PointerEvents::onDrop};

}  // namespace

void PointerEvents::Describe(Description<PointerEvents>& d) {
    for (const EnumMember& kind : EnumMembers<PointerKind>())
        d.Field("on" + std::string(kind.name), Entries[kind.value]);
}

PointerEvents::Entry& PointerEvents::On(PointerKind kind) {
    return this->*Entries[static_cast<int>(kind)];
}

void PointerEvents::ClearAll() {
    for (const auto entry : Entries) this->*entry = {};
}

bool PointerEvents::Wants(PointerKind kind) const {
    const auto unused = [this](auto entry) { return (this->*entry).Empty(); };
    // With onClick alone bound, Click is wanted and a drag climbs to a parent. With nothing bound,
    // Down, Up and Click are wanted.
    return !unused(Entries[static_cast<int>(kind)]) ||
           (IsPress(kind) && std::ranges::all_of(Entries, unused));
}
