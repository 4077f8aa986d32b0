/*
 * Wraps plain values as engine objects, and keeps such objects in a list that is searched from the
 * front by text key.
 */
#include "Classes/core/Boxes.h"

#include <algorithm>
#include <utility>

using namespace engine;

Ref<BoxedValue> BoxedValue::valueWithCGPoint(Point point) {
    auto box = make<BoxedValue>();
    box->initvalueWithCGPoint(point);
    return box;
}

Ref<BoxedValue> BoxedValue::valueWithPointer(b2Body* body) {
    auto box = make<BoxedValue>();
    box->initvalueWithPointer(body);
    return box;
}

Ref<BoxedNumber> BoxedNumber::numberWithInt(int value) {
    auto box = make<BoxedNumber>();
    box->init(value);
    return box;
}

Ref<KeyArray> KeyArray::create() {
    return make<KeyArray>();
}

void KeyArray::addObject(std::string_view key, Ref<Object> value) {
    // Keys are not compared here, so an older entry under the same key stays in front and is the
    // one valueForKey() finds.
    entries.push_back({std::string(key), std::move(value)});
}

Object* KeyArray::valueForKey(std::string_view key) const {
    const auto found = std::ranges::find(entries, key, &ArrayData::key);
    // The array keeps its reference; the caller gets a bare pointer.
    return found == entries.end() ? nullptr : found->value.get();
}

void KeyArray::removeObjectForKey(std::string_view key) {
    std::erase_if(entries, [key](const ArrayData& entry) { return entry.key == key; });
}
