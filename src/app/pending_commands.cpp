// Placeholders for the record commands until they land; removed then.
#include "app/fuel_log_dlg.h"

namespace kelvo {

void CFuelLogDlg::OnOK() {}
void CFuelLogDlg::OnModify() {}
void CFuelLogDlg::OnDelete() {}
void CFuelLogDlg::OnListDblClk(int) {}

}  // namespace kelvo
