// A handle on the host's account class, shaped like VantorCurrentcyAdSingle.
#pragma once

#include <string_view>

#include "engine/bridge/bridge.hpp"

namespace kalvora {

class VantorCurrentcySingle {
 public:
  using Text = std::string_view;

  // Runs getInstance on the host for every wrapper made and drops its result. The member
  // _currentcySinglePlugin is built before this body, so java() is ready here.
  VantorCurrentcySingle() { java().CallStatic("getInstance"); }

  void init(Text argument) const { java().Call("init", argument); }
  void Register() const { java().Call("register"); }  // The host's name is a C++ keyword.
  void login() const { java().Call("login"); }
  // All four arguments are texts, so the compiler cannot catch a swapped pair: server before role,
  // and each id before its name.
  void notifyZone(Text serverId, Text serverName, Text roleId, Text roleName) const {
    java().Call("notifyZone", serverId, serverName, roleId, roleName);
  }
  // The role comes before its id here, unlike in notifyZone.
  void createRole(Text role, Text roleId) const { java().Call("createRole", role, roleId); }
  void setAccountListener() const { java().Call("setAccountListener"); }
  void getUserInfo() const { java().Call("getUserInfo"); }
  // Gives the caller no result to branch on; like isRealNameAuth, it only passes the call to the
  // host.
  void isLogin() const { java().Call("isLogin"); }
  void logout() const { java().Call("logout"); }
  void isRealNameAuth() const { java().Call("isRealNameAuth"); }
  void exit() const { java().Call("exit"); }
  void destroy() const { java().Call("destroy"); }

 private:
  const JavaObject& java() const { return _currentcySinglePlugin; }

  JavaObject _currentcySinglePlugin{"com.vantor.coresdk.core.LoginManager"};
};

}  // namespace kalvora
