# Three MariaDB nodes in one Galera cluster on loopback (127.0.0.2, .3, .4, each on the
# program's port 3306), with the stack's one FTP and HTTP server; the address checker
# names node 1. Sourced by ./dev after stack/stack.sh. Everything lives under
# .stack/cluster and every node is stopped through its pid file, never by name.
CLUSTER_ROOT="$STACK_ROOT/cluster"
CLUSTER_NODES=(127.0.0.2 127.0.0.3 127.0.0.4)
GALERA_PROVIDER=/usr/lib/galera/libgalera_smm.so

node_dir() { echo "$CLUSTER_ROOT/node$1"; }
node_addr() { echo "${CLUSTER_NODES[$(($1 - 1))]}"; }
node_socket() { echo "$(node_dir "$1")/mysqld.sock"; }
node_root() { local n="$1"; shift; mariadb --no-defaults -S "$(node_socket "$n")" -uroot "$@"; }
node_pid() {
  local f; f="$(node_dir "$1")/node.pid"
  [ -f "$f" ] || return 1
  local pid; pid=$(cat "$f")
  pid_alive "$pid" && echo "$pid"
}
node_state() { node_root "$1" -N -e "SHOW STATUS LIKE 'wsrep_local_state_comment'" 2>/dev/null | cut -f2; }
node_synced() { [ "$(node_state "$1")" = Synced ]; }

node_wait_synced() {  # up to two minutes; a node that died is not waited for
  local n="$1"
  for ((i = 0; i < 1200; i++)); do
    node_synced "$n" && return 0
    node_pid "$n" >/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# node_start N [new]: "new" bootstraps the cluster from this node.
node_start() {
  local n="$1" addr dir; addr=$(node_addr "$n"); dir=$(node_dir "$n")
  node_pid "$n" >/dev/null && return 0
  if ss -ltnH "src $addr:3306" 2>/dev/null | grep -q .; then
    echo "error: $addr:3306 is taken by another process: $(port_owner 3306)" >&2
    return 1
  fi
  mkdir -p "$dir"
  if [ "${2:-}" = new ] && [ ! -d "$dir/data/mysql" ]; then
    rm -rf "$dir/data"
    mariadb-install-db --no-defaults --user=root --datadir="$dir/data" \
      --auth-root-authentication-method=normal --skip-test-db >"$dir/install.log" 2>&1
  fi
  # A joiner starts empty and gets its copy through an rsync daemon, which a start as
  # root runs as nobody.
  mkdir -p "$dir/data"
  [ "${2:-}" = new ] || chown nobody "$dir/data"
  local others="" a
  for a in "${CLUSTER_NODES[@]}"; do others+="${others:+,}$a:4567"; done
  local boot=()
  [ "${2:-}" = new ] && boot=(--wsrep-new-cluster)
  # wsrep_retry_autocommit=0: the client meets every certification conflict itself
  # instead of the node quietly running the statement again.
  setsid mariadbd --no-defaults --user=root --datadir="$dir/data" --bind-address="$addr" --port=3306 \
    --socket="$(node_socket "$n")" --pid-file="$dir/mysqld.pid" --log-error="$dir/error.log" \
    --skip-name-resolve --character-set-server=euckr --collation-server=euckr_korean_ci \
    --sql-mode=NO_ENGINE_SUBSTITUTION --max-connections=300 --innodb-buffer-pool-size=64M \
    --innodb-flush-log-at-trx-commit=2 --innodb-log-file-size=48M --performance-schema=OFF \
    --binlog-format=ROW --default-storage-engine=InnoDB --innodb-autoinc-lock-mode=2 \
    --wsrep-on=ON --wsrep-provider="$GALERA_PROVIDER" --wsrep-cluster-name=reqora \
    --wsrep-cluster-address="gcomm://$others" --wsrep-node-address="$addr" --wsrep-node-name="node$n" \
    --wsrep-provider-options="gmcast.listen_addr=tcp://$addr:4567;ist.recv_addr=$addr:4568;gcache.size=64M" \
    --wsrep-sst-method=rsync --wsrep-sst-receive-address="$addr:4444" --wsrep-retry-autocommit=0 \
    "${boot[@]}" </dev/null >/dev/null 2>&1 &
  echo $! >"$dir/node.pid"
  if ! node_wait_synced "$n"; then
    echo "error: cluster node $n ($addr) did not join; see $dir/error.log" >&2
    tail -n 20 "$dir/error.log" >&2 || true
    return 1
  fi
}

node_stop() {
  local n="$1" pid
  pid=$(node_pid "$n") || return 0
  node_root "$n" -e "SHUTDOWN" >/dev/null 2>&1 || kill "$pid" 2>/dev/null || true
  for ((i = 0; i < 300; i++)); do pid_alive "$pid" || break; sleep 0.1; done
  pid_alive "$pid" && kill -9 "$pid" 2>/dev/null
  return 0
}

# The address checker names node N as the database server.
cluster_point_checker() {
  local addr; addr=$(node_addr "$1")
  mkdir -p "$STACK_ROOT/http"
  sed "/사내메신저DB서버/s/\"host\": \"[^\"]*\"/\"host\": \"$addr\"/; s/\"ver\": \"[^\"]*\"/\"ver\": \"c$1\"/" \
    "$ROOT/stack/server_address.json" >"$STACK_ROOT/http/server_address.json.new"
  mv "$STACK_ROOT/http/server_address.json.new" "$STACK_ROOT/http/server_address.json"
}

cluster_is_up() {
  local n
  for n in 1 2 3; do node_pid "$n" >/dev/null || return 1; done
  own_pid ftp >/dev/null && own_pid http >/dev/null
}

cluster_load() {
  node_root 1 -e "CREATE DATABASE IF NOT EXISTS nv_inhouse DEFAULT CHARACTER SET euckr;
    CREATE USER IF NOT EXISTS 'nv_inhouse'@'%' IDENTIFIED BY 'pvtx4831';
    GRANT ALL ON nv_inhouse.* TO 'nv_inhouse'@'%';
    GRANT PROCESS, CONNECTION ADMIN ON *.* TO 'nv_inhouse'@'%';" &&
    node_root 1 --default-character-set=utf8mb4 nv_inhouse <"$ROOT/tests/fixtures/schema.sql" &&
    node_root 1 --default-character-set=utf8mb4 nv_inhouse <"$ROOT/tests/fixtures/seed.sql"
}

# cluster_conflicts N...: certification failures and brute-force aborts on those nodes so
# far: the conflicts Galera settled between writers on different nodes.
cluster_conflicts() {
  local n cert=0 bf=0 v
  for n in "$@"; do
    node_pid "$n" >/dev/null || continue
    v=$(node_root "$n" -N -e "SHOW STATUS WHERE Variable_name IN ('wsrep_local_cert_failures','wsrep_local_bf_aborts')" |
      awk '{print $2}' | paste -sd' ')
    cert=$((cert + ${v%% *})); bf=$((bf + ${v##* }))
  done
  echo "$cert $bf"
}

# The soak's own database on the cluster ($SOAK_DB of ./dev), loaded afresh.
cluster_soak_load() {
  node_root 1 --default-character-set=utf8mb4 -e "DROP DATABASE IF EXISTS $SOAK_DB;
    CREATE DATABASE $SOAK_DB DEFAULT CHARACTER SET euckr;
    GRANT ALL ON $SOAK_DB.* TO 'nv_inhouse'@'%';" &&
    node_root 1 --default-character-set=utf8mb4 "$SOAK_DB" <"$ROOT/tests/fixtures/schema.sql" &&
    node_root 1 --default-character-set=utf8mb4 "$SOAK_DB" <"$ROOT/tests/fixtures/seed.sql"
}

cluster_up() {
  local started=$SECONDS n
  # A node's data from an earlier run may be behind or ahead of the others: every start
  # is a fresh cluster, bootstrapped by node 1 and copied to the others.
  cluster_is_up && { echo "cluster already up"; return 0; }
  cluster_down >/dev/null
  rm -rf "$CLUSTER_ROOT"
  node_start 1 new || { cluster_down >/dev/null; return 1; }
  cluster_load || { echo "error: could not load the cluster's data" >&2; cluster_down >/dev/null; return 1; }
  for n in 2 3; do node_start "$n" || { cluster_down >/dev/null; return 1; }; done
  ftp_up && http_up || { cluster_down >/dev/null; return 1; }
  cluster_point_checker 1
  echo "cluster up in $((SECONDS - started)) s: MariaDB Galera ${CLUSTER_NODES[*]} (port 3306)," \
    "FTP 127.0.0.1:$FTP_PORT, HTTP 127.0.0.1:$HTTP_PORT naming node 1"
}

cluster_down() {
  local n
  # The last node down is the one that may bootstrap again; every start is fresh anyway.
  for n in 3 2 1; do node_stop "$n"; done
  own_pid mariadb >/dev/null || { stop_service http; stop_service ftp; }
  echo "cluster down"
}

cluster_status() {
  local n pid
  for n in 1 2 3; do
    if pid=$(node_pid "$n"); then
      echo "node$n $(node_addr "$n"): running (pid $pid), $(node_state "$n"), cluster size" \
        "$(node_root "$n" -N -e "SHOW STATUS LIKE 'wsrep_cluster_size'" 2>/dev/null | cut -f2)"
    else
      echo "node$n $(node_addr "$n"): stopped"
    fi
  done
  local s
  for s in ftp http; do
    if pid=$(own_pid $s); then echo "$s: running (pid $pid)"; else echo "$s: stopped"; fi
  done
  echo "address checker names: $(grep -o '"사내메신저DB서버", "host": "[^"]*"' "$STACK_ROOT/http/server_address.json" 2>/dev/null |
    sed 's/.*"host": "//; s/"$//')"
}
