#pragma once

/// At most once in 60 seconds of the game clock: shows the cached advertisement, if any, and asks for the next.
void showInterstitialIfDue();
