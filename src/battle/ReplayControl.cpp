#include "battle/ReplayControl.h"

#include "core/DataMgr.h"
#include "match/CmdHandler.h"

namespace Vask {

void ReplayControl::StartBattle() {
  for (const CmdBase& cmd : DataMgr::Instance().replayInfo_g.replayCmdList_) CmdHandler::Instance()->AddCmd(cmd);
}

void ReplayControl::Record() {
  DataMgr& data = DataMgr::Instance();
  data.replayInfo_g.replayCmdList_ = CmdHandler::Instance()->cmdListForSave_;
  if (!data.bPvpMode_g) data.SaveReplay();
}

}  // namespace Vask
