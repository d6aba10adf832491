#pragma once

// The answers of the message dialogs, as the continuations receive them:
// the one set of codes the dialogs, the screens' questions and their tests
// share (a closed dialog gives whatever its Escape gives).
enum TDialogAntwort { mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };
