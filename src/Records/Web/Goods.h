// The names of what is sold for money, of the shop's tabs and of the ways to pay.
#pragma once

enum class GoodsName {
  None = 0,
  Beans10K = 1,
  Beans50K = 2,
  Beans100K = 3,
  Beans200K = 4,
  Beans300K = 5,
  Beans500K = 6,
  Beans1M = 7,
  Beans2M = 8,
  Coins1K = 9,
  Coins2K = 10,
  Coins3K = 11,
  Coins5K = 12,
  Coins10K = 13,
  Coins20K = 14,
};

enum class SHOP_TYPE { Beans = 0, Coins = 1, Props = 2, Membership = 3 };

enum class PayType { Kavrel = 0, Alipay = 11, Pp = 12, WeChat = 13 };
