#include <gtest/gtest.h>

#include "ui/application_title.h"

struct TitleCase {
  const char* path;
  const char* title;
};

// Test names and failure reports name the case, not its bytes.
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.path; }

class ApplicationTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleTest, FileNameUpToFirstDotWithFollowingLettersLowered) {
  EXPECT_EQ(ApplicationTitle(GetParam().path), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, ApplicationTitleTest,
    testing::Values(TitleCase{"Zelvar", "Zelvar"},
                    TitleCase{"ZELVAR.EXE", "Zelvar"},
                    TitleCase{"/path/to/quindle2.bin.x", "quindle2"},  // first character kept
                    TitleCase{"/usr/local/bin/Quindle1", "Quindle1"},
                    TitleCase{"/opt/v1.2/Zelvar", "Zelvar"},           // a dot in a directory
                    TitleCase{"/home/u/zELVAR", "zelvar"},
                    TitleCase{"/tmp/.hidden", ""},                     // all of it after a dot
                    TitleCase{"/tmp/ÄPFEL.EXE", "Äpfel"},              // not only ASCII
                    TitleCase{"/tmp/äPFEL", "äpfel"},
                    TitleCase{"/tmp/𝐀BC", "𝐀bc"}));                    // a first character of two UTF-16 units
