#include "headless_fixture.h"

// Client area 400 x 200; tab orders out of table order, and a tie (kept in table order).
const TFormDescription<TLayerForm> TLayerForm::Description = {
    .Caption = "Layer", .Left = 100, .Top = 50, .Width = 408, .Height = 227,
    .Controls = {
        // Name          Field                     Left Top  Width Height  Caption/text      OnClick                    TabOrder
        {"Label1",      &TLayerForm::Label1,        8,   8,    5,   13,    "A long caption", nullptr,                   NoTabStop,
         {.FocusControl = "Edit1"}},
        {"Edit1",       &TLayerForm::Edit1,         8,  24,  100,   21,    "Edit1",          nullptr,                   1},
        {"RadioGroup1", &TLayerForm::RadioGroup1,   8,  56,  105,   89,    " Pick",          nullptr,                   0,
         {.Items = {"one", "two", "three"}, .ItemIndex = 1}},
        {"Memo1",       &TLayerForm::Memo1,        10,  10,  100,   50,    "Memo1",          nullptr,                   3,
         {.Align = alRight}},
        {"Memo2",       &TLayerForm::Memo2,        10,  10,   80,   50,    "",               nullptr,                   2,
         {.Align = alRight}},
        {"Button1",     &TLayerForm::Button1,       8, 160,   75,   25,    "Run",            &TLayerForm::Button1Click, 2},
        {"Button2",     &TLayerForm::Button2,      96, 160,   75,   25,    "Work",           &TLayerForm::Button2Click, 4},
    }};
