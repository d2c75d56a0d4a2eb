#include "desktop/single_instance.h"
#include "tests/support/temp_folder.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace fenra {
namespace {

// Two starts in one process meet as two processes do: each opens the folder's lock anew. Each
// test has a runtime folder of its own, so the sockets in it are the test's.
class SingleInstanceTest : public test::TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        m_previousRuntime = qgetenv("XDG_RUNTIME_DIR");
    }
    void TearDown() override {
        qputenv("XDG_RUNTIME_DIR", m_previousRuntime);
        TempFolderTest::TearDown();
    }
    std::string useRuntimeFolder(const std::string& name) {
        const std::string path = folder + "/" + name;
        ::mkdir(path.c_str(), 0700);
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(path));
        return path;
    }

private:
    QByteArray m_previousRuntime;
};

TEST_F(SingleInstanceTest, EachLaterStartAsksTheRunningOneOnce) {
    useRuntimeFolder("run");
    const QString data = QString::fromStdString(folder);
    const SingleInstance running(data);
    ASSERT_TRUE(running.isFirst());
    QSignalSpy asked(&running, &SingleInstance::activationRequested);
    for (int later = 1; later <= 2; ++later) {
        const SingleInstance second(data);
        EXPECT_FALSE(second.isFirst());
        EXPECT_TRUE(second.reachedRunningInstance());
        ASSERT_TRUE(asked.wait());
        QCoreApplication::processEvents();
        EXPECT_EQ(asked.count(), later);
    }
}

// A socket name cut to fit would be another folder's; the lock alone still keeps one Fenra.
TEST_F(SingleInstanceTest, ARuntimeFolderTooLongForASocketLeavesTheLock) {
    const std::string runtime = useRuntimeFolder(std::string(120, 'r'));
    const QString data = QString::fromStdString(folder);
    const SingleInstance running(data);
    EXPECT_TRUE(running.isFirst());
    const SingleInstance second(data);
    EXPECT_FALSE(second.isFirst());
    EXPECT_FALSE(second.reachedRunningInstance());
    EXPECT_TRUE(std::filesystem::is_empty(runtime));
}

} // namespace
} // namespace fenra
