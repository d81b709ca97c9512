#pragma once
// Everything a form unit and a program's main block use from the window layer.
#include "application.h"
#include "button.h"
#include "decimal_separator.h"
#include "edit.h"
#include "form.h"
#include "label.h"
#include "memo.h"
#include "picture.h"
#include "radio_group.h"
#include "table.h"
#include "text_view.h"
