/*
 * Registers the classes of the core folder, among them those for boot, effects, network, services
 * and shared views. GameComponents calls this list first, before the others. The class behind an
 * entry must be known here through an include, since Add takes the class itself as its template
 * argument.
 */
#include "app/components/Components.h"
#include "core/TableLoader.h"
#include "core/boot/AssetManager.h"
#include "core/boot/LoadingScene.h"
#include "core/effects/ChangeFx.h"
#include "core/effects/CoinEffect.h"
#include "core/effects/FxPool.h"
#include "core/effects/PSSizeControl.h"
#include "core/net/NetworkWaitUI.h"
#include "core/net/VaskNetworkManager.h"
#include "core/services/AppLovinMgr.h"
#include "core/services/FirebaseMgr.h"
#include "core/services/PlaceholderAds.h"
#include "core/ui/FadeControlUI.h"
#include "core/ui/NestedScrollManager.h"
#include "core/ui/PopupControlUI.h"
#include "core/ui/ProductPreview.h"
#include "core/ui/ScreenHelpers.h"
#include "core/ui/TipMsgUI.h"
#include "core/views/BattleCardSlotControl.h"
#include "core/views/RewardSlotControl.h"

namespace App {

void AddCoreComponents(Engine::ComponentRegistry& components) {
  using namespace Vask;
  // The order is alphabetical without regard to case, which puts FPSDisplay after FirebaseMgr and
  // PSSizeControl after ProductPreview.
  components.Add<AppLovinMgr>("AppLovinMgr");
  components.Add<AssetManager>("AssetManager");
  // Nine classes in this list have no header of their own name above: this one, CutOut,
  // EffectControl, FPSDisplay, ItemAcquireFx, LoadingScript, LoggedAnalytics, ObjectPool and
  // SwitchBackground. Removing an include that looks unused can therefore break the build.
  components.Add<AutoKillPooled>("AutoKillPooled");
  components.Add<BattleCardSlotControl>("BattleCardSlotControl");
  components.Add<ChangeFx>("ChangeFx");
  components.Add<CoinEffect>("CoinEffect");
  components.Add<CutOut>("CutOut");
  components.Add<EffectControl>("EffectControl");
  components.Add<FadeControlUI>("FadeControlUI");
  components.Add<FirebaseMgr>("FirebaseMgr");
  components.Add<FPSDisplay>("FPSDisplay");
  components.Add<FxPool>("FxPool");
  components.Add<ItemAcquireFx>("ItemAcquireFx");
  components.Add<LoadingScene>("LoadingScene");
  components.Add<LoadingScript>("LoadingScript");
  components.Add<LoggedAnalytics>("LoggedAnalytics");
  components.Add<NestedScrollManager>("NestedScrollManager");
  components.Add<NetworkWaitUI>("NetworkWaitUI");
  components.Add<ObjectPool>("ObjectPool");
  components.Add<PlaceholderAds>("PlaceholderAds");
  components.Add<PopupControlUI>("PopupControlUI");
  components.Add<ProductPreview>("ProductPreview");
  components.Add<PSSizeControl>("PSSizeControl");
  components.Add<RewardSlotControl>("RewardSlotControl");
  components.Add<SwitchBackground>("SwitchBackground");
  components.Add<TableLoader>("TableLoader");
  components.Add<TipMsgUI>("TipMsgUI");
  components.Add<VaskNetworkManager>("VaskNetworkManager");
}

}  // namespace App
