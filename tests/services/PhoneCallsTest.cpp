/*
 * Checks the answers callers get from the tracking permission and the Android helpers when the
 * system has nothing to ask, classes are missing or there is no Java side.
 */
#include <gtest/gtest.h>

#include "services/AndroidUtil.h"
#include "services/consent/Att.h"
#include "support/TestWorld.h"

namespace {

TEST(Att, ASystemThatNeverAsksAnswersAtOnce) {
    TestWorld world;
    std::vector<Att::Status> answers;
    Att::RequestTrackingAuthorization([&](Att::Status status) { answers.push_back(status); });
    EXPECT_EQ(answers, std::vector{Att::Status::NotDetermined});
    // A completion arriving later must not call the callback a second time.
    Att::OnCompleteFirst(3);
    EXPECT_EQ(answers.size(), 1u);
    EXPECT_EQ(Att::GetTrackingAuthorizationStatus(), Att::Status::Unknown);
    // Values outside the enum still get a name.
    for (const int raw : {4, -5}) EXPECT_EQ(tos(static_cast<Att::Status>(raw)), "Unknown");
}

TEST(AndroidUtil, MissingClassesAndMembersAreAnswersWhereCallersExpectOne) {
    TestWorld world({.settings = "java: {apiLevel: 30, missingClasses: "
                                 "[com.huawei.hms.api.HuaweiApiAvailability, android.net.Uri]}"});
    EXPECT_EQ(AndroidUtil::GetAndroidApiLevel(), 30);
    EXPECT_TRUE(AndroidUtil::IsGmsAvailable());
    EXPECT_FALSE(AndroidUtil::IsHmsAvailable());
    // The public folder is expected to be the storage root plus "/Download".
    EXPECT_EQ(AndroidUtil::GetPublicDownloadDirectory(),
              AndroidUtil::GetExernalStorageDirectory() + "/Download");
    EXPECT_EQ(AndroidUtil::GetStringProperty("DIRECTORY_FROGS"), "");
    EXPECT_NO_THROW(AndroidUtil::OpenApplicationSettings());
}

TEST(AndroidUtil, WithoutAJavaSide) {
    TestWorld world({.settings = "java: {present: false}"});
    AndroidUtil::RequestExternalStorageReadPermission();
    EXPECT_FALSE(JavaBridge::Get().HasPermission("android.permission.READ_EXTERNAL_STORAGE"));
    // Here -1 stands for no level, while the storage directory below has no such substitute and
    // throws.
    EXPECT_EQ(AndroidUtil::GetAndroidApiLevel(), -1);
    EXPECT_THROW(AndroidUtil::GetExernalStorageDirectory(), JavaError);
}

}  // namespace
