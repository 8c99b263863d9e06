#pragma once

#include <set>

#include "cards/draw/GotchaCardInfo.h"
#include "lobby/ClosableScreen.h"

struct RewardEntity;

namespace Vask {

class CardDrawConfirmUI;
class CardDrawResultUI;
class Reply;
struct MailData;

/// The one reward that a mail shows; null when it has none that the game knows.
const RewardEntity* FirstRewardOf(const MailData& mail);

/// The mail box. It keeps `DataMgr::myMailList_g` and the lobby's mail markers up to date, open or not.
class MailUI : public ClosableScreen {
 public:
  void Bind(Binder& layout) override;

  using UIBase::ShowUI;
  void ShowUI();
  void SendMailList();
  void ResetScroll();
  /// Takes a second off every mail's time.
  void CountSecond();

  /// Does nothing while a claim of that mail is under way.
  void SendMailGain(const MailData& mail);
  void OnAllGetButton();

 private:
  void OnMailList(const Reply& reply);
  void OnGetMail(const Reply& reply, const MailData& mail);
  void OnAllGetMail(const Reply& reply);
  /// Cards and boxes have a screen for that.
  void Present(const MailData& mail, GotchaList received);

  Ref<RecyclingList> mailScrollControl_;
  Ref<Button> allGetButton_;
  Ref<CardDrawConfirmUI> cardDrawConfirmUI_;
  Ref<CardDrawResultUI> drawResultUI_;

  std::set<int> claimsUnderWay_;   ///< by mail, since a cell may come to show another meanwhile
  bool isNetworkProcess_ = false;  ///< a claim of all is under way
};

}  // namespace Vask
