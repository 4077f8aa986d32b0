#pragma once

/// The pages of the menu scene. A page that can go back is also told one of these, as its caller.
enum PageId : int {
    pageNone = 0,
    pageMainMenu,
    pageCarPicker,
    pageSettings,
    pageShop,
    pageCoinsPurchase,
    pagePowerUps,
    pageDailySpin,
    pageGetSpins,
};
