#pragma once
// A program's last run as its inspector keeps it, apart from the window: a click on a run
// button notes how to record that run again (what the click read), and the record is made
// only when first inspected, so that a click costs no more than without the inspector.
#include <cstddef>
#include <functional>
#include <optional>

#include "inspector/inspection.h"

template <class Run>
class TLastRun {
 public:
  void Noted(std::function<Run()> record) {
    record_ = std::move(record);
    run_.reset();
  }

  // The record, or nothing before the first run.
  const std::optional<Run>& Get() {
    if (!run_ && record_) run_ = record_();
    return run_;
  }

  // Inspects row `row` of the run's steps with `step(run, row)`.
  template <class Step>
  std::function<Inspection(std::size_t)> Steps(Step step) {
    return [this, step](std::size_t row) {
      const std::optional<Run>& run = Get();
      return run ? step(*run, row) : NothingToShow("there has been no run yet.");
    };
  }

 private:
  std::function<Run()> record_;
  std::optional<Run> run_;
};
