#include "game/ui/stores/MuseumHall.h"

#include <memory>
#include <utility>

#include "game/ui/base/Caption.h"
#include "game/ui/base/NormalSceneItem.h"
#include "game/ui/stores/HallTable.h"
#include "game/vo/LangData.h"
#include "runtime/Library.h"

namespace ui::stores {

namespace {
// Plain scenery drawn by its art; a record may mirror it, and its caption still reads the right way round.
class StandIn : public base::NormalSceneItem {
 public:
  void onCreated() override { base::keepCaptionUpright(*this); }
};
}  // namespace

void MuseumHall::registerStandIns(const std::vector<vo::ItemRecord>& items) {
  auto& lib = rt::Library::instance();
  for (const auto& record : items) {
    if (record.c.find("Person") != std::string::npos) continue;
    if (lib.hasClass(record.c) || !lib.symbol(record.c)) continue;
    lib.registerClass(record.c, [] { return std::make_shared<StandIn>(); });
  }
}

void MuseumHall::setHall(const std::string& key, std::vector<vo::ItemRecord> items, const std::string& introPrefix) {
  const HallRow* row = hallRow(key);
  viewWidth = row ? row->width : 0;
  itemsData = std::move(items);
  introSd = introPrefix + vo::LangData::getInstance()->langString;
  registerStandIns(itemsData);
}

}  // namespace ui::stores
