// The seven item tables against the halls' written lists: order, class names, flags, names, transforms, and the
// records whose numbers are fixed.
#include <gtest/gtest.h>

#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "game/vo/HallItems.h"

namespace {

using vo::ItemRecord;

// k records of one class in a row. `flags` has one letter per record: S static, T top, . neither. `shape` has
// one letter per record: . identity, M mirrored (a -1), X turned or scaled; empty means all identity.
struct Run {
  const char* c;
  // The length of this string sets how many records the run stands for, so "SS.S" is four records
  // of one class, the third of them neither static nor top.
  const char* flags;
  // When it is not empty it needs a letter for each flag, because expand() reads both strings with
  // the same index. "SSS" with "..X" makes only the third record turned.
  const char* shape = "";
  // The name goes to each record of the run, so records of one class with different names need
  // runs of their own, as lamp1 and lamp2 of ui.diguo.Lamp1 have.
  const char* n = "";
};

// Describes a table twice: as totals and as runs. The totals are written by hand and not derived
// from the runs, so a change to a table has to be entered in both. ShiQianItems has 20 records, 10
// static and 5 top; the other 5 carry neither flag.
struct Table {
  const char* name;
  // A span points at the records without owning them, so the array must outlive the static list
  // that tables() keeps.
  std::span<const ItemRecord> items;
  // The characters are also part of records, and a record may be neither static nor top, so these
  // numbers need not add up to each other.
  int records, statics, tops, characters;
  std::vector<Run> runs;
};

// A character is a run of one record with neither flag and an identity transform; only its name
// tells it from the others.
Run person(const char* n) {
  return {"ui.base.Person", ".", "", n};
}

// Built on the first call and then shared by reference between the tests. The runs follow table
// order, so a class that comes back later gets a second run: in WYFXItem two ui.wyfx.Sofa records,
// then ui.wyfx.ShenQuZiLiao, then one more Sofa. Merging such runs would break the comparison by
// position.
const std::vector<Table>& tables() {
  static const std::vector<Table> t = {
      {"ShiQianItems",
       vo::ShiQianItems::ITEMS,
       20,
       10,
       5,
       2,
       {{"ui.shiqian.Cave", "S"},
        {"ui.f1.UCamera", "."},
        {"ui.shiqian.Lamp1", "SS.S"},
        {"ui.shiqian.CaveSwitcher", "S"},
        {"ui.shiqian.Plant1", "S"},
        {"ui.shiqian.LongGuPuzzle", "S"},
        {"ui.aiji.Lamp1", "TTT"},
        {"ui.shiqian.ShaKeng", "S"},
        {"ui.shiqian.ShiZhu", "T"},
        {"ui.shiqian.Plant1", "T"},
        {"ui.shiqian.MengMaXiangZiLiao", "S"},
        {"ui.shiqian.BaWangLongZiLiao", "S"},
        {"ui.shiqian.SanJiaoLongZiLiao", "."},
        person("person8"),
        person("person10")}},
      {"ShiQiItems",
       vo::ShiQiItems::ITEMS,
       22,
       17,
       0,
       2,
       {{"ui.shiqi.River", "S"},
        {"ui.shiqi.Plant2", "S"},
        {"ui.shiqi.Plant", "SS", ".X"},
        {"ui.shiqi.YuanRenZiLiao", "S"},
        {"ui.shiqi.ShiQiZiLiao", "S"},
        {"ui.shiqi.BiHuaZiLiao", "S"},
        {"ui.shiqi.TaoGuanZiLiao", "S"},
        {"ui.shiqi.DiaoDeng2", "S"},
        {"ui.shiqi.DiaoDeng1", "SSS"},
        {"ui.shiqi.DiaoDeng2", "S"},
        {"ui.shiqi.HuoBa", "SSS", "..X"},
        {"ui.shiqi.HuoBa2", "S"},
        {"ui.shiqi.ShaoKaoJia", "."},
        {"ui.shiqi.Model1", "."},
        {"ui.shiqi.Model2", "."},
        person("person11"),
        person("person16")}},
      {"GuWenMingItems",
       vo::GuWenMingItems::ITEMS,
       28,
       4,
       8,
       3,
       {{"ui.guWenMing.Lamp1", "TTTTTTT"},
        {"ui.guWenMing.Diamond1", "."},
        {"ui.guWenMing.Plant1", "."},
        {"ui.guWenMing.JianKong", "S"},
        {"ui.guWenMing.Diamond4", "."},
        {"ui.guWenMing.HuoJia1", "."},
        {"ui.guWenMing.Stone4", "."},
        {"ui.guWenMing.HuoJia2", "."},
        {"ui.guWenMing.Stone3", "."},
        {"ui.guWenMing.FuShiJia", "."},
        {"ui.guWenMing.DiShangDeng", "."},
        {"ui.guWenMing.Container1", "S"},
        {"ui.guWenMing.Container2", "S"},
        {"ui.guWenMing.DuanZaoTai", "."},
        {"ui.guWenMing.GuAiJiZiLiao", "."},
        {"ui.guWenMing.FaDian", "."},
        {"ui.guWenMing.XieXingWenZiZiLiao", "S"},
        {"ui.guWenMing.SiDaFaMingZiLiao", "."},
        {"ui.guWenMing.TouYing", "T"},
        person("person7"),
        person("person18"),
        person("person5")}},
      {"DiGuoItems",
       vo::DiGuoItems::ITEMS,
       19,
       13,
       1,
       2,
       {{"ui.diguo.Window1", "S"},
        {"ui.diguo.Lamp1", "S", "", "lamp1"},
        {"ui.diguo.TianChuang", "S"},
        {"ui.diguo.WangZuo", "S"},
        {"ui.diguo.LanGan", "..", ".M"},
        {"ui.diguo.Flag2", "S"},
        {"ui.diguo.Flag1", "S"},
        {"ui.diguo.Flag2", "S"},
        {"ui.diguo.FlagContainer", "S"},
        {"ui.diguo.WeaponContainer", "S"},
        {"ui.diguo.Lamp1", "S", "", "lamp2"},
        {"ui.diguo.QiShiZiLiao", "."},
        {"ui.diguo.ZhanXiangZiLiao", "S"},
        {"ui.diguo.SwordZiLiao", "T"},
        {"ui.diguo.FeiChong", "SS", "XX"},
        person("person4"),
        person("person13")}},
      {"WYFXItem",
       vo::WYFXItem::ITEMS,
       37,
       21,
       7,
       3,
       {{"ui.wyfx.HuaPing1", "S"},
        {"ui.wyfx.WuTai", "S"},
        {"ui.wyfx.FloorLamp1", "SSS"},
        {"ui.wyfx.FloorLamp2", "S"},
        {"ui.f1.HanXiuCao", "S"},
        {"ui.wyfx.Lamp1", ".T"},
        {"ui.wyfx.Lamp3", "T"},
        {"ui.wyfx.Lamp4", "TT"},
        {"ui.wyfx.Lamp2", "T"},
        {"ui.wyfx.MiMaSuo", "S"},
        {"ui.gygm.JianKong", "SSSSS", "...MM"},
        {"ui.wyfx.Key1", "."},
        {"ui.wyfx.MengLaLiShaDeWeiXiao", "S"},
        {"ui.wyfx.Pic1", "S"},
        {"ui.wyfx.Pic2", "S"},
        {"ui.wyfx.Pic3", "S"},
        {"ui.wyfx.WeiNaSi", "S"},
        {"ui.wyfx.David", "S"},
        {"ui.wyfx.Sofa", ".."},
        {"ui.wyfx.ShenQuZiLiao", "T"},
        {"ui.wyfx.Sofa", "."},
        {"ui.wyfx.YiJia", "."},
        {"ui.f1.HanXiuCao", "S"},
        {"ui.wyfx.Desk", "T"},
        {"ui.wyfx.Jail", "S"},
        person("person2"),
        person("person6"),
        person("person9")}},
      {"HHSDItems",
       vo::HHSDItems::ITEMS,
       35,
       1,
       6,
       2,
       {{"ui.hhsd.BoatZiLiao", "S"},
        {"ui.hhsd.HuoLu", "."},
        {"ui.hhsd.DaPanZi", "."},
        {"ui.hhsd.TaoGuan1", "."},
        {"ui.hhsd.TaoGuan2", "."},
        {"ui.hhsd.TaoGuan3", "."},
        {"ui.hhsd.KaoYu", "."},
        {"ui.hhsd.MianBaoC", "."},
        {"ui.hhsd.ZiLiaoPai", "."},
        {"ui.hhsd.TouYing", "."},
        {"ui.hhsd.KeyView", "."},
        {"ui.hhsd.FloorLamp", "........."},
        {"ui.diguo.FeiChong", ".", "X"},
        {"ui.hhsd.TreasureBoxWithLocker", "."},
        {"ui.hhsd.TreasureBox1", "."},
        {"ui.hhsd.TreasureBox2", "."},
        {"ui.hhsd.VJZL", "."},
        {"ui.hhsd.Lamp2", "TT", ".M"},
        {"ui.hhsd.Lamp1", "TT"},
        {"ui.hhsd.Lamp2", "T"},
        {"ui.hhsd.Lamp1", "T"},
        {"ui.hhsd.ShuZhuang1", "."},
        {"ui.hhsd.ShuZhuang2", "."},
        person("person14"),
        person("person12")}},
      {"GYGMItems",
       vo::GYGMItems::ITEMS,
       52,
       0,
       3,
       3,
       {{"ui.gygm.NormalLamp1", "...."},
        {"ui.gygm.NormalLamp2", "."},
        {"ui.gygm.ZhengQiJiZiLiao", "."},
        {"ui.gygm.ChiLun", "."},
        {"ui.gygm.Lamp1", ".", "M"},
        {"ui.gygm.FangYingJiDesk", "."},
        {"ui.gygm.CameraDesk", "."},
        {"ui.gygm.TelDesk", "."},
        {"ui.gygm.Lamp6", "TT", ".M"},
        {"ui.gygm.FloorLamp1", "................"},
        {"ui.gygm.Lamp5", "..", ".M"},
        {"ui.gygm.CarZiLiao", "."},
        {"ui.gygm.DianDeng", "."},
        {"ui.gygm.FangZhiJi", "."},
        {"ui.gygm.ZhiShiPai", "."},
        {"ui.gygm.FrontItem", "."},
        {"ui.f1.HanXiuCao", "...."},
        {"ui.gygm.Lamp4", "T"},
        {"ui.gygm.Lamp1", "."},
        {"ui.gygm.JianKong", ".....", ".M..."},
        {"ui.gygm.PackDesk", "."},
        {"ui.gygm.GiftDesk", "."},
        person("person1"),
        person("person3"),
        person("person19")}},
  };
  return t;
}

// The expected records of a table, one per record, with its flag and shape letters.
struct Expected {
  std::string c, n;
  char flag, shape;
};

// Unrolls the runs so that entry i lines up with record i of the table. The ui.diguo.LanGan run,
// flags ".." and shape ".M", becomes two entries that differ only in their shape letter, '.' and
// then 'M'.
std::vector<Expected> expand(const Table& t) {
  std::vector<Expected> out;
  for (const auto& r : t.runs) {
    const std::string flags = r.flags, shape = r.shape;
    // The flags bound the loop, so a run with empty flags adds nothing, and an empty shape stands
    // for '.' in each record.
    for (std::size_t i = 0; i < flags.size(); ++i) out.push_back({r.c, r.n, flags[i], shape.empty() ? '.' : shape[i]});
  }
  return out;
}

// An absolute tolerance is enough here, since the values are only compared with 0 and 1.
bool near(double a, double b) {
  return std::abs(a - b) < 0.0001;
}

TEST(HallTablesTest, EveryTableHasItsRecordsInOrderWithTheirClassesFlagsNamesAndTransforms) {
  for (const auto& t : tables()) {
    SCOPED_TRACE(t.name);
    const auto expected = expand(t);
    // Must come before the loop, which indexes the table by the expected position and would read
    // past the end of a shorter one. A mismatch ends the test, so the tables after it are not
    // compared.
    ASSERT_EQ(expected.size(), t.items.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const ItemRecord& r = t.items[i];
      const Expected& e = expected[i];
      SCOPED_TRACE("record " + std::to_string(i) + " " + e.c);
      EXPECT_EQ(r.c, e.c);
      EXPECT_EQ(r.n, e.n);
      // Comparing both flags with the one letter checks their absence too: 'S' requires isTop to
      // be false, and '.' requires both to be false.
      EXPECT_EQ(r.isStatic, e.flag == 'S');
      EXPECT_EQ(r.isTop, e.flag == 'T');
      // The matrix is optional and is dereferenced from here on, so a record without one has to
      // end the test first.
      ASSERT_TRUE(r.m.has_value());
      // The position is held both in x and y and in the matrix translation; the two must agree
      // exactly, with no tolerance.
      EXPECT_EQ(r.m->tx, r.x);
      EXPECT_EQ(r.m->ty, r.y);
      const rt::Matrix& m = *r.m;
      switch (e.shape) {
        case 'M':
          // A plain mirror is compared exactly, as -1, 0 and 1 have exact double values. Any added
          // turn or scale belongs under 'X'.
          EXPECT_TRUE(m.a == -1 && m.b == 0 && m.c == 0 && m.d == 1) << m.a << " " << m.d;
          break;
        case 'X':
          // One entry away from the identity is enough to pass. The next check then rules out a
          // plain mirror marked 'X' by mistake; the third ui.shiqi.HuoBa passes it although it is
          // flipped, because its a is about -0.944.
          EXPECT_FALSE(near(m.a, 1) && near(m.b, 0) && near(m.c, 0) && near(m.d, 1));
          EXPECT_NE(m.a, -1);
          break;
        default:
          // Takes '.' and any letter without a case of its own, and allows for small rounding in
          // the table's values.
          EXPECT_TRUE(near(m.a, 1) && near(m.b, 0) && near(m.c, 0) && near(m.d, 1)) << m.a << " " << m.d;
      }
    }
  }
}

// Counts straight from the records without going through expand(), so the totals check the table
// independently of the runs.
TEST(HallTablesTest, CountsOfEachTableMatchItsSummary) {
  for (const auto& t : tables()) {
    int statics = 0, tops = 0, characters = 0;
    for (const auto& r : t.items) {
      // A bool adds as 0 or 1, which makes each sum a count.
      statics += r.isStatic;
      tops += r.isTop;
      characters += r.c == "ui.base.Person";
      EXPECT_FALSE(r.isStatic && r.isTop) << t.name << " " << r.c;
    }
    EXPECT_EQ(static_cast<int>(t.items.size()), t.records) << t.name;
    EXPECT_EQ(statics, t.statics) << t.name;
    EXPECT_EQ(tops, t.tops) << t.name;
    EXPECT_EQ(characters, t.characters) << t.name;
  }
}

TEST(HallTablesTest, TellingRecordsKeepTheirExactNumbers) {
  struct Case {
    std::span<const ItemRecord> items;
    const char* c;
    const char* n;
    // Tells apart records that share class and name: 1 for ui.diguo.LanGan is the second railing,
    // the mirrored one.
    int occurrence;  // which record of that class and name, from 0
    double x, y;
    bool isStatic, isTop;
    rt::Matrix m;
  };
  const std::vector<Case> cases = {
      {vo::DiGuoItems::ITEMS, "ui.diguo.Lamp1", "lamp1", 0, 1322.3, 442.05, true, false,
       rt::Matrix(1, 0, 0, 1, 1322.3, 442.05)},
      {vo::DiGuoItems::ITEMS, "ui.diguo.LanGan", "", 1, 2745.15, 590, false, false,
       rt::Matrix(-1, 0, 0, 1, 2745.15, 590)},
      {vo::DiGuoItems::ITEMS, "ui.diguo.SwordZiLiao", "", 0, 3673.6, 885.9, false, true,
       rt::Matrix(1, 0, 0, 1, 3673.6, 885.9)},
      {vo::DiGuoItems::ITEMS, "ui.diguo.FeiChong", "", 0, 1749.55, 45.65, true, false,
       rt::Matrix(-0.4751739501953125, 0.2173309326171875, -0.2173309326171875, -0.4751739501953125, 1749.55, 45.65)},
      {vo::DiGuoItems::ITEMS, "ui.base.Person", "person4", 0, 2086, 960, false, false,
       rt::Matrix(1, 0, 0, 1, 2086, 960)},
      {vo::ShiQiItems::ITEMS, "ui.shiqi.HuoBa", "", 2, 1940.35, 136.85, true, false,
       rt::Matrix(-0.9441070556640625, 0.329620361328125, 0.329620361328125, 0.9441070556640625, 1940.35, 136.85)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.c) + " " + c.n);
    const ItemRecord* found = nullptr;
    int seen = 0;
    // The order of the conditions matters: seen grows only after class and name have matched, so
    // it counts matches and not records. For occurrence 2 it is compared as 0, 1 and 2, and the
    // third match is taken.
    for (const auto& r : c.items)
      if (r.c == c.c && r.n == c.n && seen++ == c.occurrence) found = &r;
    // Stops before the null pointer is dereferenced when the table has too few matching records.
    ASSERT_NE(found, nullptr);
    // Compared without tolerance, so rounding 1322.3 to 1322 in the table would fail here.
    EXPECT_EQ(found->x, c.x);
    EXPECT_EQ(found->y, c.y);
    EXPECT_EQ(found->isStatic, c.isStatic);
    EXPECT_EQ(found->isTop, c.isTop);
    EXPECT_EQ(*found->m, c.m);
  }
}

// The dispensers in the empire and age-of-sail halls share one turn and scale (about 155.4 degrees, 0.5225); the
// third stone-age torch is mirrored and turned by about 19.2 degrees.
TEST(HallTablesTest, TurnedRecordsTurnAndScaleAsDescribed) {
  struct Case {
    std::span<const ItemRecord> items;
    const char* c;
    // Counted by class alone, since these cases carry no name.
    int occurrence;
    // The turn is given without its direction, and the sign is 1 for a plain turn or -1 for a
    // flipped one.
    double degrees, scale, determinantSign;
  };
  const std::vector<Case> cases = {
      {vo::DiGuoItems::ITEMS, "ui.diguo.FeiChong", 0, 155.4, 0.5225, 1},
      {vo::DiGuoItems::ITEMS, "ui.diguo.FeiChong", 1, 155.4, 0.5225, 1},
      {vo::HHSDItems::ITEMS, "ui.diguo.FeiChong", 0, 155.4, 0.5225, 1},
      {vo::ShiQiItems::ITEMS, "ui.shiqi.HuoBa", 2, 19.2, 1, -1},
  };
  for (const auto& c : cases) {
    int seen = 0;
    const ItemRecord* found = nullptr;
    for (const auto& r : c.items)
      if (r.c == c.c && seen++ == c.occurrence) found = &r;
    ASSERT_NE(found, nullptr) << c.c;
    const rt::Matrix& m = *found->m;
    // The sign of the determinant shows whether the transform flips. For ui.diguo.FeiChong it is
    // about 0.2258 + 0.0472 = 0.273, so no flip; for the third ui.shiqi.HuoBa it is about -0.891 -
    // 0.109 = -1, a flip.
    const double det = m.a * m.d - m.b * m.c;
    EXPECT_EQ(det > 0 ? 1 : -1, c.determinantSign) << c.c;
    // The length of the first column is the scale along x: the square root of 0.273 gives 0.5225
    // for ui.diguo.FeiChong.
    EXPECT_NEAR(std::sqrt(m.a * m.a + m.b * m.b), c.scale, 0.001) << c.c;
    // a mirrored transform's turn is read after taking the flip out of its first column
    const double a = c.determinantSign < 0 ? -m.a : m.a, b = c.determinantSign < 0 ? -m.b : m.b;
    // The absolute value drops the direction of the turn. The torch's column becomes (0.944,
    // -0.330) once the flip is out, which atan2 reads as about -19.25 degrees, within 0.1 of the
    // listed 19.2.
    EXPECT_NEAR(std::abs(std::atan2(b, a) * 180 / M_PI), c.degrees, 0.1) << c.c;
  }
}

}  // namespace
