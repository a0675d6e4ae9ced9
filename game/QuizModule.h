// What the game and the quiz module agree on. The module is a shared library built beside the core library; the
// game opens it at run time and asks it, before anything of it runs, which interface version and which build
// flags it was made with: a sanitizer build of the game refuses a plain module and the reverse, since the two
// would disagree on the layout of every standard container they pass each other.
//
// The module's root, the quiz page, is made by its qualified name QA_PAGE from the library once the module has
// started; the game reaches it only through IQuizPage.
#pragma once

#include <cstdint>

// Entry points of the quiz module, besides the loader's museum_module_init.
//   extern "C" const QuizModuleAbi* museum_quiz_abi(void);
//   extern "C" int museum_quiz_single_instances(const void** out, int capacity);
// The second fills `out` with the addresses of the single instances the module reaches, in the order of
// QuizInstance, and answers how many it wrote; the game compares them with its own to prove there is one of each.
inline constexpr const char* QUIZ_ABI_SYMBOL = "museum_quiz_abi";
inline constexpr const char* QUIZ_INSTANCES_SYMBOL = "museum_quiz_single_instances";
inline constexpr const char* QUIZ_PAGE = "QA";

struct QuizModuleAbi {
  std::uint32_t version;
  std::uint32_t flags;
};

// Raised whenever what the game and the module pass each other changes shape.
inline constexpr std::uint32_t QUIZ_ABI_VERSION = 1;

enum QuizBuildFlag : std::uint32_t {
  QUIZ_FLAG_ADDRESS_SANITIZER = 1u << 0,
  QUIZ_FLAG_SANITIZED_BUILD = 1u << 1,  // the project's sanitizer build (address and undefined behaviour)
  QUIZ_FLAG_LIBSTDCXX_DEBUG = 1u << 2,
};

// The flags of the translation unit that evaluates it: the module's when the module compiles it, the core
// library's in hostQuizAbi().
constexpr std::uint32_t compiledQuizFlags() {
  std::uint32_t f = 0;
#if defined(__SANITIZE_ADDRESS__)
  f |= QUIZ_FLAG_ADDRESS_SANITIZER;
#endif
#if defined(MUSEUM_SANITIZED_BUILD)
  f |= QUIZ_FLAG_SANITIZED_BUILD;
#endif
#if defined(_GLIBCXX_DEBUG) || defined(_GLIBCXX_ASSERTIONS)
  f |= QUIZ_FLAG_LIBSTDCXX_DEBUG;
#endif
  return f;
}

// The single instances the module shares with the game, in the order museum_quiz_single_instances writes them.
enum class QuizInstance {
  SoundController,
  ScreenModel,
  MedalRecord,
  Analytics,
  RatingPrompt,
  Touch,
  Library,
  Count,
};

// The quiz page as the game screen sees it.
class IQuizPage {
 public:
  virtual ~IQuizPage();
  // Opens the page for exhibit idx (1 to 27); the game screen has just put the page on top of its layers.
  virtual void show(int idx) = 0;
};
