/*
 * Supplies the quiz's fixed per-exhibit data and the one part of it that changes, the turn-taking
 * among an exhibit's pictures. The tables are indexed from 0 while callers count exhibits from 1,
 * so the accessors subtract one and expect an index that isExhibit accepts. The constructor copies
 * the variant counts into the per-object settings, and takePicture then reads and advances them,
 * so two QAData objects rotate independently.
 */
#include "quiz/QAData.h"

namespace quiz {

namespace {
// Entry i belongs to exhibit i + 1. Each count must stay between 1 and NUMBERS_PER_EXHIBIT:
// takePicture divides by it, and a larger one would run into the next exhibit's picture numbers.
constexpr std::array<int, QAData::EXHIBITS> TOTALS = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 3, 2, 3,
                                                      1, 3, 1, 3, 3, 2, 3, 3, 2, 3, 3, 3, 3};
}  // namespace

// Options count from 1, so exhibit 1 has option 2 as its right one.
const std::array<int, QAData::EXHIBITS> QAData::ANSWERS = {2, 1, 3, 1, 3, 2, 1, 3, 1, 3, 3, 1, 3, 3,
                                                           1, 1, 3, 1, 1, 3, 1, 3, 1, 3, 1, 1, 2};

// Each row holds English title, Chinese title, English sentence, Chinese sentence. logName reads
// column 1, so the column order must hold.
const std::array<std::array<const char*, 4>, QAData::EXHIBITS> QAData::INTROS = {{
    {"Mammoth", "猛犸象", "Mammoths were huge, woolly cousins of the elephant.", "猛犸象是长着长毛的大象的远亲。"},
    {"Tyrannosaurus", "霸王龙", "Tyrannosaurus was one of the biggest meat-eating dinosaurs.",
     "霸王龙是最大的食肉恐龙之一。"},
    {"Triceratops", "三角龙", "Triceratops had three horns and a big bony frill.", "三角龙有三只角和一个大骨盾。"},
    {"Ape-man", "猿人", "Ape-men walked upright and made the first tools.", "猿人直立行走，制造了最早的工具。"},
    {"Stone tools", "石器", "People chipped stones into axes and knives.", "人们把石头打磨成斧头和刀。"},
    {"Cave paintings", "壁画", "Early people painted animals on cave walls.", "远古的人在洞穴墙上画动物。"},
    {"Pottery", "陶罐", "Clay pots were shaped by hand and baked in fire.", "陶罐用手捏成，再用火烧制。"},
    {"Cuneiform", "文字", "Cuneiform was pressed into clay with a reed.", "楔形文字是用芦苇压在泥板上的。"},
    {"Code of laws", "法典", "One of the first written laws was carved in stone.", "最早的成文法之一刻在石头上。"},
    {"Pharaoh", "法老", "Pharaohs were buried in golden coffins.", "法老被安葬在金色的棺材里。"},
    {"Four great inventions", "四大发明", "Paper, printing, the compass and gunpowder.",
     "造纸术、印刷术、指南针和火药。"},
    {"Knights", "骑士", "Knights wore armour and rode horses.", "骑士穿着盔甲，骑着战马。"},
    {"War elephants", "战象", "Armies once rode elephants into battle.", "古时候的军队骑着大象打仗。"},
    {"Sword in the stone", "石中剑", "Only the true king could pull the sword out.", "只有真正的国王才能拔出石中剑。"},
    {"Girl with a pearl earring", "少女", "A girl looks over her shoulder, a pearl at her ear.",
     "少女回眸，耳边戴着珍珠。"},
    {"The scream", "呐喊", "A figure on a bridge holds its face and screams.", "桥上的人捂着脸大声呐喊。"},
    {"Starry night", "星月夜", "Swirling stars over a sleeping village.", "旋转的星空下是安睡的村庄。"},
    {"Bound slave", "奴隶", "A marble statue of a slave pulling at his bonds.", "大理石雕像中的奴隶在挣脱束缚。"},
    {"David", "大卫", "A tall marble statue of a young hero.", "一座高大的年轻英雄大理石像。"},
    {"Portrait", "蒙娜丽莎", "A famous portrait of a smiling lady.", "一幅微笑女士的著名肖像。"},
    {"", "帆船", "Sailing ships crossed the oceans with the wind.", "帆船借着风力横渡大洋。"},
    {"Vikings", "维京人", "Vikings sailed long ships across cold seas.", "维京人驾着长船穿越寒冷的海洋。"},
    {"", "纺织机", "Machines spun thread and wove cloth quickly.", "纺织机能快速纺线织布。"},
    {"Steam engine", "蒸汽机", "Steam engines turned wheels with the power of steam.", "蒸汽机用蒸汽的力量转动轮子。"},
    {"Cars", "汽车", "The first cars were slow and noisy.", "最早的汽车又慢又吵。"},
    {"Epic poem", "神曲", "A long poem about a journey through three worlds.", "一首讲述穿越三个世界的长诗。"},
    {"", "电灯", "The electric light bulb lit up the night.", "电灯照亮了黑夜。"},
}};

// English and Chinese alternate: the question first, then option k at 2k and 2k + 1. Option 2, at
// 4 and 5, agrees with ANSWERS for the mammoth.
const std::array<const char*, 8> QAData::QAS = {"What did mammoths have?", "猛犸象有什么？", "Feathers", "羽毛",
                                                "Long woolly hair",        "长长的毛",       "Scales",   "鳞片"};

QAData::QAData() {
  for (std::size_t i = 0; i < settings_.size(); ++i) settings_[i].total = TOTALS[i];
}

// The number is taken before the index moves, so the first call gives variant 0. Exhibit 11 has
// two variants and yields 31, 32, 31; number 33 stays unused.
int QAData::takePicture(int idx) {
  QSetting& s = setting(idx);
  const int n = pictureNumber(idx, s.index);
  s.index = (s.index + 1) % s.total;
  return n;
}

}  // namespace quiz
