#pragma once
// A control on a form: one native control of the window system, placed by the form's
// description and owned by the form.
#include <functional>
#include <string>
#include <vector>

#include "control_properties.h"
#include "object.h"
#include "window_system.h"

class TForm;

// A command the user can give on a control: an item of its context menu, and Ctrl+Key
// while it has the focus.
struct TCommand {
  std::string Caption;
  char Key = 0;  // an upper-case letter; 0 for no shortcut
  std::function<void()> Run;
};

// An entry of a control's context menu; an empty caption makes a separator.
struct TMenuEntry {
  std::string Caption;
  std::string Shortcut;  // as shown: "Ctrl+C"
  bool Enabled = true;
  std::function<void()> Run;
};

class TControl : public TObject {
 public:
  ~TControl() override;
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  const std::string& Name() const { return name_; }
  int Left() const { return window_system::GetBounds(*native_).Left; }
  int Width() const { return window_system::GetBounds(*native_).Width; }
  int Top() const { return window_system::GetBounds(*native_).Top; }
  int Height() const { return window_system::GetBounds(*native_).Height; }
  void SetBounds(int left, int top, int width, int height);
  TAlign Align() const { return align_; }
  int TabOrder() const { return tabOrder_; }
  void SetOnClick(TNotifyEvent handler) { onClick_ = std::move(handler); }
  // Runs on every click before the handler: for what is kept apart from the form and must
  // know that a handler is about to run (the inspector notes what a run reads).
  void WatchClicks(std::function<void()> watcher) { clickWatchers_.push_back(std::move(watcher)); }
  // Clicks the control as the user would (a run named on the command line): the watchers,
  // then the handler, an escaped error reported as a click's is.
  void Click();
  // The control's context menu lists these after the entries of its kind (an edit's Copy,
  // a table's), and their shortcuts work while it has the focus. A control with neither
  // keeps the platform's own menu.
  void SetCommands(std::vector<TCommand> commands);
  // The context menu as it would open now.
  std::vector<TMenuEntry> MenuEntries() const;

  // The window system's control, for the layer and for a backend's own tests.
  NativeControl& Native() const { return *native_; }
  // Called once every control of `form` exists: references to other controls, stored by
  // name in the description, can be resolved now.
  virtual void Loaded(const TForm& form) { (void)form; }

 protected:
  // Creates the native control of `kind` on `window` and places it as described.
  TControl(NativeWindow& window, window_system::ControlKind kind,
           const TControlProperties& properties);
  // Runs when the user has changed the control's text (memos).
  void SetOnEdited(std::function<void()> edited) { onEdited_ = std::move(edited); }
  // Runs when the user has selected a row (tables).
  void SetOnSelected(std::function<void()> selected) { onSelected_ = std::move(selected); }
  // Runs after every SetBounds, for controls that lay out what lies inside them.
  virtual void BoundsChanged() {}
  // The entries the control's kind puts in its menu before the commands, and the keys it
  // takes before the control sees them. A kind with entries always has the layer's menu.
  virtual std::vector<TMenuEntry> KindEntries() const;
  virtual bool KindKey(const window_system::KeyPress& key) { (void)key; return false; }
  // For a kind whose entries stand without commands (a table's Copy): the layer's menu is
  // the control's own from now on.
  void KeepLayerMenu();

 private:
  bool KeyPressed(const window_system::KeyPress& key);
  void MenuRequested(const window_system::MenuRequest& request);
  void OpenMenu(window_system::Point at, bool fromKeyboard);
  window_system::Point KeyboardMenuPoint() const;
  void UpdateMenuOwnership();
  std::vector<TCommand> commands_;
  bool keepLayerMenu_ = false;
  bool menuTaken_ = false;
  window_system::ControlKind kind_;

  std::string name_;
  TAlign align_;
  int tabOrder_;
  void Clicked();

  TNotifyEvent onClick_;
  std::vector<std::function<void()>> clickWatchers_;
  std::function<void()> onEdited_;
  std::function<void()> onSelected_;
  window_system::NativeControlPtr native_;
};
