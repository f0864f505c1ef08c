// The game's view on the page: every operation is handed to the page's script as it comes.
#pragma once

#include "game/tick_clock.h"
#include "game/view.h"

#include <cstdint>

namespace web {

class PageView final : public game::View {
  public:
    void showFace(int slot, int value, int tileSet) override;
    void showBack(int slot) override;
    void setTileEnabled(int slot, bool enabled) override;
    void setTileVisible(int slot, bool visible) override;
    void setCaption(game::Caption control, const std::string& text) override;
    void setTextColour(game::Caption control, game::ColourWord colour) override;
    void setNokoriVisible(bool visible) override;
    void setTimerOn(bool on) override;
    void setRestartEnabled(bool enabled) override;
    void setAgariAction(game::AgariAction action) override;
    // The startup's layout: the game area gets the design's size, its controls their places
    // and every fixed text the design gives it (menu, labels, dialogs), which the page holds
    // no copy of; the page centres the area in the browser's window.
    void centreOnScreen() override;
    void placeTiles() override;

    // Timer1's ticks due by the page's clock now, each handed to `tick`; gives the milliseconds
    // until the next one is due, or -1 while the timer is off.
    template <typename Tick> int tickAsDue(Tick tick) {
        const std::int64_t now = nowForTicks();
        while (clock_.takeTick(now)) {
            tick();
        }
        return static_cast<int>(clock_.untilNextTick(now));
    }

  private:
    static std::int64_t nowForTicks();

    game::TickClock clock_;
};

} // namespace web
