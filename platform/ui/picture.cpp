#include "picture.h"

TPicture::TPicture(NativeWindow& window, const TControlProperties& properties)
    : TControl(window, window_system::ControlKind::Picture, properties) {}
