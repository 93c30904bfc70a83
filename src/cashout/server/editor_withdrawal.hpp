// Sample replies of the cash-out, for working on it without a host. ServerMgr's two switches bring
// them in: IsUseTest installs them, and without IsUseAnd every request is answered at once with
// the stored reply, through the same handlers as on a phone.
#pragma once

namespace kalvora::EditorWithdrawal {

// Installs all three samples in test mode.
void EditorInit();
void Init_Goods();
void Init_SubmitResult();
void Init_History();

void EditorReback_QueryGoodsFinish();
void EditorReback_QueryHistory();
void EditorReback_SubmitWithDraw();
void EditorReback_OnLaunchWithdraw();

}  // namespace kalvora::EditorWithdrawal
