#include "ui/controls/TVokTextEdit.h"
