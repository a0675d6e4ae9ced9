// What the seven museum halls share: each names its hall-table row, its item table and its spoken introduction in one
// step from its initData hook, which the library runs after making the hall and before the hall is sized.
//
// Exhibits arrive one by one. Until an exhibit's own class is written, its name exists only as a content symbol
// (a graybox with declared bounds); the library would make it a plain timeline clip, which the record reader
// skips because it is no scene item. So while the hall takes its table it registers, for every such name, a
// plain scene item made from that symbol. A name that already has a class keeps it, and the stand-in is never
// registered for a name without a symbol, so a missing symbol still shows as an unknown class.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/ui/base/Store.h"
#include "game/vo/SceneItemInfo.h"

namespace ui::stores {

class MuseumHall : public base::Store {
 public:
  // Registers the plain stand-in scene item for every table class that is only a content symbol. Characters
  // come from the tray and are left alone.
  static void registerStandIns(const std::vector<vo::ItemRecord>& items);

 protected:
  // Sets viewWidth from the hall table's row of `key`, itemsData, and introSd (the prefix followed by the
  // language, "EN" or "ZH").
  template <std::size_t N>
  void setHall(const std::string& key, const std::array<vo::ItemRecord, N>& items, const std::string& introPrefix) {
    setHall(key, std::vector<vo::ItemRecord>(items.begin(), items.end()), introPrefix);
  }
  void setHall(const std::string& key, std::vector<vo::ItemRecord> items, const std::string& introPrefix);
};

}  // namespace ui::stores
