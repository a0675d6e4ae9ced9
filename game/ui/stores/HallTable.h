// The seven halls in the order of the selection page's buttons 1 to 7, and the one place that states each hall's
// width, entry point and music. The game screen's hall table and the hall classes read it; a test holds the hall
// art's width to it.
#pragma once

#include <string>
#include <vector>

namespace ui::stores {

struct HallRow {
  std::string key;        // the game screen's name for the hall
  std::string hallClass;  // qualified class name of the hall view
  std::string darkClass;  // qualified class name of its night layer
  double entry = 0;       // the hall opens with its view at the screen width minus this, never right of -400
  double width = 0;       // of the hall's floor, without the art's 400 px margins
  std::string name;       // the hall's name in the play log
  std::string music;
  // Characters the tray leaves to the hall on its first visit.
  std::vector<int> residents;
};

const std::vector<HallRow>& hallTable();
// The row of `key` (a game-screen name such as "ShiQian"); null for an unknown key.
const HallRow* hallRow(const std::string& key);

}  // namespace ui::stores
