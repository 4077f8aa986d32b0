#include "engine/base/Object.h"

#include <limits>
#include <vector>

namespace engine {
namespace {

// So far from zero that a destructor may share `this` for a moment without being run again.
constexpr int kBeingDestroyed = std::numeric_limits<int>::max() / 2;

int liveObjects = 0;
int callDepth = 0;
std::vector<Ref<Object>> keptForCall;

}  // namespace

Object::Object() {
    ++liveObjects;
}

Object::~Object() {
    --liveObjects;
}

int Object::liveCount() {
    return liveObjects;
}

void Object::letGo() const {
    if (--references > 0) return;
    references = kBeingDestroyed;
    delete this;
}

CallScope::CallScope(Object* target) {
    ++callDepth;
    keep(target);
}

CallScope::~CallScope() {
    // Still inside the scope, because a destructor may remove further nodes.
    while (callDepth == 1 && !keptForCall.empty()) {
        const Ref<Object> last = std::move(keptForCall.back());
        keptForCall.pop_back();
    }
    --callDepth;
}

void CallScope::keep(Object* object) {
    if (callDepth > 0) keptForCall.emplace_back(object);
}

}  // namespace engine
