// Asks the Java side whether a newer version of the application exists, and keeps the answer.
#pragma once

#include <string>

class AppUpdate {
 public:
  static AppUpdate* getInstance();

  void doAutoCheckUpdate();
  /// Shows the waiting overlay until the answer comes.
  void doManualCheckUpdate();

  bool hasUpdate() const { return hasUpdate_; }
  const std::string& getUpdateContent() const { return content_; }
  const std::string& getVersionName() const { return versionName_; }
  const std::string& getDownloadLink() const { return link_; }
  int getRewardMoney() const { return rewardMoney_; }
  void setRewardMoney(int money) { rewardMoney_ = money; }

  // Called by the Java side.
  void onCheckUpdateBegan();
  void onCheckUpdateResultWithoutUpdate();
  void onCheckUpdateResultWithUpdate(std::string content, std::string versionName, std::string link);

 private:
  void endCheck();

  bool manual_ = false;
  bool checking_ = false;
  bool hasUpdate_ = false;
  int rewardMoney_ = 1000;
  std::string content_;
  std::string versionName_;
  std::string link_;
};
