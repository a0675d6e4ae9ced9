// The voice language: Chinese ("ZH") when the system language mentions "zh" at all, else English ("EN"). It
// differs on purpose from the text language of GameData, so a Hong Kong device hears Chinese voices under English
// texts.
#pragma once

#include <memory>
#include <string>

namespace vo {

class LangData {
 public:
  static constexpr int EN = 1;
  static constexpr int ZH = 2;

  LangData();
  static std::shared_ptr<LangData> getInstance();

  int lang = EN;
  std::string langString = "EN";
};

}  // namespace vo
