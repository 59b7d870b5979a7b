// The rooms of the frame's reactions, one per road; the frame builds them once its popups
// exist and hands each event and each timer firing to the room its tables name.
#pragma once

#include "app/gestures/address_box.h"
#include "app/gestures/corner_navigation.h"
#include "app/gestures/right_click_prompt.h"
#include "app/gestures/selection_search.h"
#include "app/gestures/smart_browsing.h"

namespace pointseek {

struct Gestures {
  SelectionSearch selection;
  AddressBox addressBox;
  RightClickPrompt prompt;
  CornerNavigation corner;
  SmartBrowsing smart;
};

}  // namespace pointseek
