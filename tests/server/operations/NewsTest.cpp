/*
 * Checks the notices, buff events and coupons that the server takes from bulletin.json. A test
 * writes the file into the server's directory and restarts the server, since the bulletin is read
 * at start, then moves the clock to see entries appear and lapse. A faulty bulletin has to make
 * that start throw.
 */
#include "server/ServerTest.h"

namespace Testing {
namespace {

using namespace testing;
using std::chrono::days;

class News : public ServerTest {
 protected:
  void Publish(std::string_view bulletin) {
    WriteFile(dir_ / "bulletin.json", bulletin);
    Restart();
  }
};

TEST_F(News, NoticesAndBuffEventsRunOnTheirDays) {
  WriteFile(dir_ / "feast.png", "picture");
  // The first notice and the buff event run on 5 and 6 January. The second notice has no dates, so
  // it is listed throughout, and its ID 2 is its position counted from 1.
  Publish(R"({"notices": [
    {"title": "Feast", "content": "One\nTwo", "from": "2027-01-05", "until": "2027-01-06", "front": true,
     "banner": "feast.png", "link": "https://example.org/"},
    {"title": {"en": "Rules", "kr": "규칙"}, "content": ""}],
    "buffEvents": [{"id": 2, "from": "2027-01-05", "until": "2027-01-06"}]})");
  const GameClient client = Enter();
  // Holds both before the first day and after the last one, so the same checks run twice.
  const auto expectQuiet = [&] {
    EXPECT_THAT(Column(client.Call(&Api::noticeListApi), "notices", "noticeID"), ElementsAre(2));
    EXPECT_THAT(client.Call(&Api::frontNoticeListApi).Objects("frontNotice"), IsEmpty());
    EXPECT_THAT(Stranger().Call(&Api::buffEventListApi).Objects("buffEvents"), IsEmpty());
  };
  expectQuiet();

  Wait(days(1));
  const JsonObject notice = client.Call(&Api::frontNoticeListApi).Objects("frontNotice").at(0);
  EXPECT_EQ(notice.String("content"), "One[[]]Two");
  // This is midnight UTC on 5 January 2027, the notice's first day, in Unix seconds.
  EXPECT_EQ(notice.Int64("date"), 1'799'107'200);
  EXPECT_EQ(GameClient::Get(notice.String("image")), "picture");
  // The banner is served only at the address given in the notice. Its bare file name, the database
  // and a path that climbs out of the banners folder yield an empty body.
  for (const char* path : {"server.db", "feast.png", "banners/../bulletin.json"}) {
    EXPECT_EQ(GameClient::Get(server_->Url() + path), "") << path;
  }
  // The last day counts in full: 30 hours before midnight at the end of 6 January is 18:00 on the
  // 5th.
  EXPECT_THAT(Column(Stranger().Call(&Api::buffEventListApi), "buffEvents", "expiryTime"), ElementsAre(30 * 3600));

  Wait(days(2));
  expectQuiet();
}

TEST_F(News, ACouponPaysEachPlayerOnceWhileItLasts) {
  Publish(R"({"coupons": [{"code": "Peach", "until": "2027-01-04", "rewards": {"gold": 50, "general": 18}}]})");
  const GameClient client = Enter();
  for (const char* code : {"", "Plum"}) EXPECT_EQ(Refused(client, &Api::useCouponApi, {{"couponCode", code}}), 2);
  // Case and surrounding blanks do not matter, so this and the later PEACH are the same coupon,
  // and the second use is refused with 3.
  client.Call(&Api::useCouponApi, {{"couponCode", " peach "}});
  EXPECT_EQ(Refused(client, &Api::useCouponApi, {{"couponCode", "PEACH"}}), 3);
  EXPECT_EQ(client.Call(&Api::mailAllGainApi).Int("cashGold"), 50);
  // Collecting everything pays the gold but leaves the general in the mailbox, where rewardCount
  // carries the general's number, 18, rather than an amount.
  const JsonObject left = client.Call(&Api::mailListApi).Objects("mails").at(0);
  EXPECT_THAT(Column(left, "rewards", "rewardType"), ElementsAre(3));
  EXPECT_THAT(Column(left, "rewards", "rewardCount"), ElementsAre(18));

  Enter({.nickName = "Second"}).Call(&Api::useCouponApi, {{"couponCode", "Peach"}});
  Wait(days(1));
  // A lapsed code gets the same answer, 2, as an unknown one.
  EXPECT_EQ(Refused(Enter({.nickName = "Late"}), &Api::useCouponApi, {{"couponCode", "Peach"}}), 2);
}

TEST_F(News, AFaultyBulletinStopsTheStartAndSaysWhy) {
  // Pairs a bulletin with the text its error must contain, so that whoever edits the file can find
  // the faulty entry.
  const std::pair<const char*, const char*> cases[] = {
      {"{", "line 1"},
      {R"({"notices": [{"content": ""}]})", "title"},
      {R"({"notices": [{"title": "", "content": "", "banner": "lost.png"}]})", "lost.png"},
      {R"({"buffEvents": [{"id": 1, "until": "2027-02-30"}]})", "2027-02-30"},
      {R"({"buffEvents": [{"id": 999}]})", "999"},
      {R"({"coupons": [{"code": " ", "rewards": {}}]})", "code"},
      {R"({"coupons": [{"code": "A", "rewards": {"horses": 1}}]})", "horses"},
      {R"({"coupons": [{"code": "A", "rewards": {"general": 9999}}]})", "9999"},
  };
  for (const auto& [bulletin, cause] : cases) {
    WriteFile(dir_ / "bulletin.json", bulletin);
    EXPECT_THAT([this] { Restart(); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("bulletin.json"), HasSubstr(cause))));
  }
}

}  // namespace
}  // namespace Testing
