#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Classes/menus/common/MenuPage.h"
#include "Classes/menus/common/Widgets.h"

/// A modal panel in the middle of a page, opened with MenuPage::openDialog(). Only its buttons react.
class Dialog : public engine::Layer {
protected:
    /// Registers the sheet, adds the panel and switches touches on.
    void build(std::string_view sheet, std::string_view panelFrame);

    /// Adds a button whose press calls the method.
    template <class Self>
    SpriteWSel* addChoice(ButtonFaces faces, engine::Point centre, void (Self::*method)()) {
        SpriteWSel* button = addButton(*this, faces, centre);
        choices.push_back({button, button, [this, method] { (static_cast<Self*>(this)->*method)(); }});
        return button;
    }
    /// Makes a touch on the caption press the button of a choice.
    void linkCaption(const SpriteWSel* caption, const SpriteWSel* button);
    /// A finger has landed on a button; its method follows in a moment.
    virtual void buttonPressed() {}

    /// The page under the dialog. It is out of reach once the dialog has been removed.
    template <class Page = MenuPage>
    Page& opener() const {
        return static_cast<Page&>(*parent());
    }
    /// Clicks, gives the page its touches back and removes the dialog.
    void dismiss();
    /// Removes the dialog, then takes one of the page's ways out.
    template <class Page>
    void leaveThrough(void (Page::*wayOut)()) {
        Page& page = opener<Page>();
        removeFromParent();
        (page.*wayOut)();
    }

private:
    struct Choice {
        const SpriteWSel* target;
        SpriteWSel* button;
        std::function<void()> action;
    };

    void touchesBegan(engine::Touches touches) override;

    std::vector<Choice> choices;
};
