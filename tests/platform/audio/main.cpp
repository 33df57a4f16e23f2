// The audio tests run as one application, with no audio server reachable so that the
// machine's own sound setup plays no part.
#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("PULSE_SERVER", "unix:/nonexistent/tintwell-test", 1);
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
