// Placeholder definitions: replaced by the real implementation.
#include "tactics/cards/cardBtnEvent.h"

