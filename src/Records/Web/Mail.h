// The mailbox.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Records/Web/Props.h"
#include "Records/Web/WebResult.h"

struct ZZMAIL {
  std::string id;
  int status = 0;
  std::string title;
  bool hasattach = false;
  bool gotattach = false;
  std::int64_t fromid = 0;
  std::int64_t toid = 0;
  std::string senddate;
  std::string outdate;

  // The list leaves these out.
  int type = 0;
  std::string content;
  std::vector<ZAWARDPROPINFO> attach;
  std::string extra;
  bool detailed = false;
  std::string btntxt;
};

struct GetMailAbstractResult : WebResult {
  int total = 0;
  int unread = 0;
};

struct GetMailListResult : WebResult {
  int total = 0;
  int unread = 0;
  int ver = 0;  ///< Sent back with the next request for the list.
  std::string curdate;
  std::vector<ZZMAIL> list;
};

struct GetMailDetailResult : WebResult {
  ZZMAIL mail;
};

struct GetMailAttachResult : WebResult {
  std::vector<ZAWARDPROPINFO> attach;
  std::string mailid;  ///< As it was asked for.
};
