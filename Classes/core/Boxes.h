#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

class b2Body;

/// A point or a physics body as an engine object. It does not own the body.
class BoxedValue : public engine::Object {
public:
    static engine::Ref<BoxedValue> valueWithCGPoint(engine::Point point);
    static engine::Ref<BoxedValue> valueWithPointer(b2Body* body);

    engine::Point CGPointValue() const { return point; }
    b2Body* Getb2Body() const { return body; }

private:
    void initvalueWithCGPoint(engine::Point value) { point = value; }
    void initvalueWithPointer(b2Body* value) { body = value; }

    engine::Point point;
    b2Body* body = nullptr;
};

using BoxedValues = std::vector<engine::Ref<BoxedValue>>;

/// An int as an engine object.
class BoxedNumber : public engine::Object {
public:
    static engine::Ref<BoxedNumber> numberWithInt(int value);

    int integerValue() const { return value; }

private:
    void init(int number) { value = number; }

    int value = 0;
};

/// Objects under text keys, in the order added. Several may share a key.
class KeyArray : public engine::Object {
public:
    static engine::Ref<KeyArray> create();

    void addObject(std::string_view key, engine::Ref<engine::Object> value);
    /// The first value under the key, or null.
    engine::Object* valueForKey(std::string_view key) const;
    /// Removes every entry under the key.
    void removeObjectForKey(std::string_view key);
    void removeAllObjects() { entries.clear(); }

private:
    struct ArrayData {
        std::string key;
        engine::Ref<engine::Object> value;
    };

    std::vector<ArrayData> entries;
};
