/*
 * Puts heads, names, currency strips, digits and small animations on a test scene and checks what
 * they show, measure and send. Nodes are placed in the scene, driven by calls, taps or events, and
 * then judged by the pictures and texts found there, by their sizes or by captured pixels. The
 * fixture's shared state carries the results of input: hear() must be called before the action
 * whose events are counted in heard, and reachedBelow is reset just before the tap it judges.
 * Where time matters, as with a held download or a slide, the order of release, wait and check is
 * part of the test.
 */
#include "Models/Config/Faces.h"
#include "Models/Match/MatchModel.h"
#include "Platform/Engine/Base/Utf8.h"
#include "Platform/Engine/Graphics/Image.h"
#include "Platform/Engine/Scene/Capture.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "Support/ScriptedWebServer.h"
#include "UI/Numbers/AtlasDigit.h"
#include "UI/Numbers/CurrencyPanel.h"
#include "UI/Numbers/Num.h"
#include "UI/Players/Avatar.h"
#include "UI/Players/Head.h"
#include "UI/Players/Nickname.h"
#include "UI/ToolkitTest.h"
#include "UI/Widgets/LabelBar.h"
#include "UI/Widgets/NodeMoveAnim.h"
#include "UI/Widgets/SaveImage.h"
#include "UI/Widgets/Tips.h"

using namespace engine;

namespace {

using Widgets = ToolkitTest;

TEST_F(Widgets, ALateAvatarHarmsNeitherAHeadThatHasGoneNorANewerFace) {
  support::ScriptedWebServer server;
  // The answer is held back until release(), so all three downloads are still pending while the
  // nodes below are removed or changed.
  server.answer({.body = Image(8, 8, Color::Red).toPng(), .held = true});
  const std::string address = server.host() + "/face.png";
  Head* gone = place(create<Head>()).in(scene);
  Head* kept = place(create<Head>()).at(200, 360).in(scene);
  Avatar* changed = place(create<Avatar>("", address)).at(640, 360).in(scene);
  gone->updateAvatar("", address);
  kept->updateAvatar("", address);
  // The newer face is set while the older download is under way; the late red picture must not
  // replace it.
  changed->updateName(config::getCommonAvatarName(0));
  gone->remove();
  // Destroys the removed head now, so that its download really ends without an owner. The pointer
  // gone must not be used from here on.
  Object::freeUnreferenced();
  server.release();
  support::finishTransfers();
  const Image screen = captureScene();
  // The kept head proves that the red picture did arrive; without it the check on the changed
  // avatar could pass merely because nothing was loaded.
  EXPECT_EQ(screen.at(200, 360), Color::Red);
  EXPECT_NE(screen.at(640, 360), Color::Red);
}

TEST_F(Widgets, AHeadAsksToBeEnlargedAndTheLargeViewGoesWithATap) {
  hear(NTF_ENLARGE_ROLE_AVATAR);
  for (int style = 0; style < 5; ++style) {
    place(create<Head>(HEAD_STYLE(style))).at(100 + 130 * style, 440).in(scene)->updateAvatar("");
    Head* head = place(create<Head>(HEAD_STYLE(style))).at(100 + 130 * style, 600).in(scene);
    head->updateAvatar(config::getCommonAvatarName(style));
    head->updateRoleLevel(1 + style * 2);
    head->setRoleLevelVisible(true);
    if (style == 1) head->oppsiteRoleLevelBg();
    // Tapped once before enlarging is enabled and once after. The first tap must ask for nothing,
    // so five styles give at most five requests, and one style refuses even when enabled, which
    // leaves 4.
    tap(head);
    head->setEnlargeEnable(true);
    tap(head);
  }
  EXPECT_EQ(heard.size(), 4) << "the hall's head cannot be enlarged";
  place(create<LargeAvatar>(config::getCommonAvatarName(2), "")).at(1000, 500).in(scene)->setAvatarScale(1);
  wait(0.6);
  gallery("toolkit_heads");
  // Reset here so that only the closing tap counts: it must shut the large view and not pass
  // through to what lies beneath.
  reachedBelow = 0;
  tap(OUTSIDE);
  EXPECT_FALSE(top<LargeAvatar>());
  EXPECT_EQ(reachedBelow, 0);
}

TEST_F(Widgets, AnyNameStaysOnOneLineWithinItsWidth) {
  float y = 660;
  // Broken bytes come out as the replacement mark, which the game's fonts lack: that row keeps out of the shot.
  constexpr const char* BROKEN = "坏\xE4\xB8名\xFF字\xF0";
  for (const char* name :
       {"游客1024", "", "一个特别特别特别长的昵称啊啊啊", "WWWWWWWWWWWWWWWWWWWWWWWW", BROKEN, "两\n行"}) {
    auto* nick = place(create<Nickname>(name, Nickname::Type::White, 26)).anchor(Anchor::Left).at(40, y).in(scene);
    nick->setNameLength(150);
    // A cut name may run past its width by its last kept character, taken as no wider than the
    // font size of 26, and by the mark after it.
    EXPECT_LE(nick->width(), 150 + 26 + Label::measure("..", 26)) << name;
    EXPECT_LE(nick->lineCount(), 1) << name;
    auto* plate = place(create<VIPNameplateNode>()).anchor(Anchor::Left).at(300, y).in(scene);
    plate->updateNameplateFrame(2, 3, 1, false);
    plate->setNameplateView(name, 26, 2);
    plate->setMaxLength(260);
    EXPECT_LE(plate->getNodeLength(), 260 + 26) << name;
    // Compares addresses, not letters, which works because the list holds this very pointer. The
    // row is removed before the search for replacement marks below, and continue skips the step in
    // y, so no gap is left.
    if (name == BROKEN) {
      nick->remove();
      plate->remove();
      continue;
    }
    y -= 50;
  }
  auto* bar =
      place(create<LabelBar>(160, Align::Right, "common/bg_money_rect_blue.png", "短", 24, 20)).at(700, 620).in(scene);
  EXPECT_EQ(bar->width(), 160);
  bar->updateText("长得多的一段文字");
  // Eight characters at size 24 need about 192 points in a bar of 160. Though aligned right, the
  // text then keeps its start at 20 instead of sliding out on the left.
  EXPECT_EQ(bar->getTextLabel()->box().x, 20);
  place(create<OrangeTip>("限时优惠")).at(700, 540).in(scene);
  place(create<TipSprite>(TipSprite::Kind::Black, "等待开奖")).at(880, 480).in(scene);
  place(create<TipSprite>(TipSprite::Kind::Gold, "请下注")).at(880, 400).in(scene);
  for (const support::Sight& sight : list())
    EXPECT_FALSE(sight.isText && engine::decodeUtf8(sight.name).find(U'\uFFFD') != std::u32string::npos)
        << "a box for a letter";
  gallery("toolkit_names_and_tips");
}

TEST_F(Widgets, ACurrencyStripWritesItsUnitAndGrowsWithItsAmount) {
  using Options = CurrencyPanel::Options;
  for (int type = 0; type < 5; ++type)
    for (int look = 0; look < 4; ++look)
      place(create<CurrencyPanel>(Options{.type = CurrencyPanel::TYPE(type),
                                          .onCharge = [] {},
                                          .showUnit = true,
                                          .look = CurrencyPanel::CURRENCYTYPE(look)}))
          .at(160 + 310 * look, 660 - 80 * type)
          .in(scene)
          ->updateView(12800);
  gallery("toolkit_currencies");

  auto* beans = place(create<CurrencyPanel>(Options{.showUnit = true})).at(200, 100).in(scene);
  beans->updateView(500);
  EXPECT_TRUE(shows("500豆"));
  EXPECT_EQ(beans->width(), 218);
  // Listening starts after the first amount is set, so the single event expected below belongs to
  // the growth alone.
  hear(CurrencyPanelSizeChange);
  beans->updateView(98'723'456'789);
  // 98,723,456,789 divided by a hundred million is 987.23456789. The figure is cut after four
  // decimals, as rounding would give 987.2346, and the unit 豆 is dropped behind 亿.
  EXPECT_TRUE(shows("987.2345亿"));
  EXPECT_FALSE(shows("亿豆"));
  EXPECT_GT(beans->width(), 218);
  EXPECT_EQ(heard.size(), 1);

  // With updates off this strip must keep its amount, while a strip from the grid above follows
  // the event and shows the score. The event carries no value, so the model has to be filled
  // before it is sent.
  beans->setAutoUpdate(false);
  PKMATCHGAMEINFO standings;
  standings.playInfos.push_back({.score = -120});
  models().getMatchModel()->setMatchGameInfo(standings);
  dispatchEvent(NTF_MY_INFO_UPDATE);
  EXPECT_TRUE(shows("-120分"));
  EXPECT_TRUE(shows("987.2345亿"));
}

TEST_F(Widgets, AFigureThatFillsAStripOfFixedWidthKeepsClearOfItsChargeButton) {
  using Options = CurrencyPanel::Options;
  // By look: yellow, blue, plain and the first.
  const char* buttons[] = {"common/btn_charge_new.png", "common/btn_charge_new_room.png",
                           "common/btn_charge_new_room.png", "common/btn_charge.png"};
  for (int look = 0; look < 4; ++look) {
    SCOPED_TRACE(look);
    // The short form is off, so all eight digits have to fit into a width that may not grow.
    auto* panel = place(create<CurrencyPanel>(Options{.width = 200,
                                                      .fixedSize = true,
                                                      .onCharge = [] {},
                                                      .shortForm = false,
                                                      .look = CurrencyPanel::CURRENCYTYPE(look)}))
                      .at(300, 300)
                      .in(scene);
    panel->updateView(98'765'432);
    step();
    const auto figure = find("98765432"), button = find(buttons[look]);
    // Ends the test here if either is missing, since both are dereferenced next.
    ASSERT_TRUE(figure && button) << describe();
    EXPECT_LE(figure->box.right() + 4, button->box.x) << "the figure touches the +";
    // Two looks share one button picture, so a panel left in place could be found instead of the
    // next one.
    panel->remove();
  }
}

TEST_F(Widgets, DigitsLineUpAndSurviveAMissingPicture) {
  auto number = create<Num>(FACE_10, "num/num_face_white_%c.png", 2);
  EXPECT_EQ(number->size(), Size(42, 28));
  // There is no picture for the percent sign; the number must still be laid out, with the height
  // unchanged.
  number->setString("1%");
  EXPECT_EQ(number->size(), Size(27, 28));
  // The pictures it found, or opened ahead, are those of their own characters when the text changes.
  number->openAhead("0123456789");
  EXPECT_EQ(number->size(), Size(27, 28)) << "opening ahead shows nothing";
  number->setString("019");
  std::vector<std::string> shown;
  // The cast to a reference throws if a child is not a Sprite, so a wrong kind of node fails the
  // test too.
  for (const Node* digit : number->children()) shown.push_back(dynamic_cast<const Sprite&>(*digit).picture().name);
  EXPECT_EQ(shown, (std::vector<std::string>{"num/num_face_white_0.png", "num/num_face_white_1.png",
                                             "num/num_face_white_9.png"}));
  EXPECT_EQ(Num::getStringByFaceBig(FACE_Q), "Q");
  EXPECT_EQ(Num::getStringByFace(FACE_SMALL_JOKER), "-");

  std::array<AtlasDigit::Metrics, 10> metrics;
  metrics.fill({0, 10});
  // In 105 the 1 takes 10 points, and the 0 is drawn back by its own padding of 2, so it stands at
  // x = 8.
  metrics[0].padding = 2;
  const AtlasDigit atlas("common/bg_text_tip.png", {12, 11}, metrics);
  EXPECT_EQ(atlas.getNumberNode(105)->children().at(1)->x(), 8);
  // Zero gives a node of no width, not a drawn 0.
  EXPECT_EQ(atlas.getNumberNode(0)->width(), 0);
}

TEST_F(Widgets, SlidesStartInTurnAndAShakeEndsWhereItBegan) {
  const std::vector<Node*> nodes{place(group()).in(scene), place(group()).in(scene)};
  NodeMoveAnim::doAnim(NodeMoveAnim::Axis::Y, nodes, 50, 0.5);
  // At 0.8 seconds the first node has arrived at 50 and the second has not yet left 0.
  wait(0.8);
  EXPECT_EQ(nodes[0]->y(), 50);
  EXPECT_EQ(nodes[1]->y(), 0);
  NodeMoveAnim::doAnimShakeX(nodes[0], 300, 0.1);
  // The shake moves the node at once, before any time passes. Afterwards x is back at 0 and the 50
  // from the slide is kept.
  EXPECT_EQ(nodes[0]->x(), 300);
  wait(1);
  EXPECT_EQ(nodes[0]->position(), Point(0, 50));
}

TEST_F(Widgets, AScreenshotThatCannotBeWrittenIsReportedAsFailed) {
  // A directory under the screenshot's own name makes it impossible to open a file there, which
  // forces the write to fail.
  std::filesystem::create_directory(data.path() / "screenshot.jpg");
  SaveImage::getInstance()->saveImage();
  EXPECT_TRUE(shows("保存失败"));
}

}  // namespace
