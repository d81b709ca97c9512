/*
 * Offers the page's link, or the command line without one.
 */
#include "run_link.h"

#include "window_system.h"

void CopyRunLink(const std::string& commandLine) {
  const std::string link = window_system::PageLink();
  window_system::OfferLink(link.empty() ? commandLine : link);
}
