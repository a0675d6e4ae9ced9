// The quiz's table of its 27 exhibits, numbered as the info boards and the medals are: which option is right, how
// many picture variants each exhibit has, its titles (the Chinese one names the exhibit in usage events) and a
// sample question. The rotation through the picture variants (QSetting) belongs to one run of the game: the quiz
// page keeps it, so every launch begins again at each exhibit's first picture.
#pragma once

#include <array>
#include <string>

namespace quiz {

struct QSetting {
  int index = 0;  // the variant the next show loads, 0 <= index < total
  int total = 1;  // the exhibit's picture variants, 1 to 3
};

class QAData {
 public:
  static constexpr int EXHIBITS = 27;
  // Picture module numbers reserved per exhibit, whether used or not.
  static constexpr int NUMBERS_PER_EXHIBIT = 3;

  static const std::array<int, EXHIBITS> ANSWERS;
  static const std::array<std::array<const char*, 4>, EXHIBITS> INTROS;
  static const std::array<const char*, 8> QAS;

  QAData();

  // Whether idx names an exhibit (1 to 27).
  static bool isExhibit(int idx) { return idx >= 1 && idx <= EXHIBITS; }
  static int answer(int idx) { return ANSWERS[static_cast<std::size_t>(idx - 1)]; }
  // The usage-event name of the exhibit: its Chinese title.
  static std::string logName(int idx) { return INTROS[static_cast<std::size_t>(idx - 1)][1]; }
  // The picture module number of variant k (0-based) of exhibit idx.
  static int pictureNumber(int idx, int k) { return (idx - 1) * NUMBERS_PER_EXHIBIT + k + 1; }

  QSetting& setting(int idx) { return settings_[static_cast<std::size_t>(idx - 1)]; }
  // The picture module the next show of exhibit idx loads; the exhibit's rotation moves on by one.
  int takePicture(int idx);

 private:
  std::array<QSetting, EXHIBITS> settings_;
};

}  // namespace quiz
