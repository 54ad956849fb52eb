/*
 * Builds the list of files to load at the start and counts those that are done. `init` fills the
 * list, whoever loads the files reports each one through `onFileLoaded`, and listeners of the
 * event can then ask for the percentage or for completion.
 */
#include "Models/PreloadModel.h"

#include <fmt/format.h>

#include "Records/Events/CoreEvents.h"

namespace {

// Bare names: `init` adds the folder and the extension. The table decides the extension, so a name
// has to stand in the one that matches its file.
constexpr std::string_view ARMATURES[] = {
    "chongxinfapai_1", "mianfeilingdou2", "goumaidou",          "shouchong",        "huodedaoju",  "gongxijinji_1",
    "feiwen_shang",    "feiwen_xia",      "rengzhuantou_shang", "rengzhuantou_xia", "bomb2",       "rose",
    "slipper",         "chook",           "huodedaoju_guang",   "xingxingweiba",    "yuletingicon"};

constexpr std::string_view JSON_ARMATURES[] = {"Ani_pm_bile",
                                               "Ani_pm_puo",
                                               "Ani_pm_shuipai",
                                               "Ani_chuangjian",
                                               "Ani_jiaru",
                                               "Ani_pm_si_saoguang",
                                               "Ani_lose",
                                               "Ani_pm_winLoseMove",
                                               "Ani_win",
                                               "Ani_chaodiwanfa",
                                               "Ani_trevalo",
                                               "Ani_pm_dou",
                                               "Ani_pm_zemlobi",
                                               "Ani_papale",
                                               "Ani_sirenButton_saoguang",
                                               "Ani_pm_dashi",
                                               "Ani_pm_gaoshou",
                                               "Ani_pm_sr_ciji",
                                               "Ani_xinshou",
                                               "Ani_pm_sr_quickstart",
                                               "Ani_shouchonglibao",
                                               "Ani_yifupai",
                                               "Ani_jingdian",
                                               "Ani_pm_gongxihuode",
                                               "Ani_fulibaoxiang"};

}  // namespace

// Appends without emptying the list, so it is meant to run once. The order here is the order of
// loading: 17 XML animations, the card sheet, then 25 exported as JSON, 43 files in all.
void PreloadModel::init() {
  using enum engine::Assets::Kind;
  for (auto name : ARMATURES) files_.push_back({Animation, fmt::format("action/{}.xml", name)});
  files_.push_back({Sheet, "card/card.plist"});
  for (auto name : JSON_ARMATURES) files_.push_back({Animation, fmt::format("action/{}.ExportJson", name)});
}

void PreloadModel::onFileLoaded() {
  // Counted before the event goes out, so that a listener reads the new state: about 2.3 percent
  // after the first file, 100 after the last.
  ++loaded_;
  dispatchEvent(NTF_PRELOAD_PROCESS);
}
