#pragma once

#include "Classes/core/Buttons.h"
#include "Classes/menus/PageId.h"
#include "engine/scene/Layer.h"

/// A full-screen page, always a child of the MenuLayer.
class MenuPage : public engine::Layer {
public:
    /// Also switches on touches and the back key.
    bool init() override;

    /// Lays a dialog over the page, which takes no touches until reEnableTouch(). The back key stays live.
    void openDialog(const engine::Ref<engine::Layer>& dialog, int z);
    /// The same for a dialog that is set up by a plain init().
    template <class DialogType>
    void openDialog(int z) {
        const auto dialog = engine::make<DialogType>();
        dialog->init();
        openDialog(dialog, z);
    }
    virtual void reEnableTouch() { setTouchEnabled(true); }

protected:
    static constexpr engine::Point kBackButtonPlace{20, 17};

    /// Has the next page built, then removes this one with any dialog on it.
    void leaveFor(PageId page, PageId caller);

    void addFooterBar(int z);
    SpriteWSel* addBackButton(int z);
};

/// Whether the point is so low that it belongs to the footer, and not to a tile that lies under it.
bool isInFooter(engine::Point point);
