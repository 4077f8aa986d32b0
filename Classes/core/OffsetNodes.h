#pragma once

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

/// A part of a floating reward: it remembers how far it rose last.
class PickupOffset {
public:
    virtual ~PickupOffset() = default;

    /// Stores the offset and raises the node by all of it, so repeated calls add up.
    virtual void setOffsetForPickup(float offset) = 0;
    float getOffsetForPickup() const { return offsetForPickup; }

protected:
    float offsetForPickup = 0;
};

template <class NodeType>
class WithOffset : public NodeType, public PickupOffset {
public:
    using NodeType::NodeType;

    void setOffsetForPickup(float offset) override {
        offsetForPickup = offset;
        this->setPosition(this->position() + engine::Point{0, offset});
    }
};

using SpriteWithOffset = WithOffset<engine::Sprite>;
using BitmapLabelWithOffset = WithOffset<engine::Label>;
